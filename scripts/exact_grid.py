#!/usr/bin/env python3
"""How often the exact check flags a design, group by group, over a grid.

    scripts/exact_grid.py [build/cli/dornavo-calc]

For each group that has an exact check, runs dornavo-calc over a grid of
designs (two inputs varied with --vary, the others fixed per run, the exact
check on) and prints, per group: the designs the page sizes, how many the
check flags (the exact figure more than 0.005 short of the promise), how many
are more than 5 points short, and the worst gap with its design. The grids
are below; every design is one the page accepts.
"""
import csv
import io
import itertools
import subprocess
import sys

PROGRAM = sys.argv[1] if len(sys.argv) > 1 else "build/cli/dornavo-calc"

PROPORTIONS = "0.01,0.03,0.05,0.1,0.2,0.3,0.5,0.7,0.9,0.95,0.99"
ALPHA_POWER_SIDES = [
    {"errorRisk": a, "power": p, "testType": t}
    for a, p, t in itertools.product(["0.01", "0.05"], ["0.8", "0.9"], ["0", "1"])
]


def runs(page, group, vary, fixed_sets):
    for fixed in fixed_sets:
        yield page, group, vary, fixed


def suffixed(settings, group):
    return {name + str(group): value for name, value in settings.items()}


# Each group: (title, page, group, [(vary1, vary2)], [fixed settings]).
GRIDS = [
    ("proportion 1 (estimate)", "1", 1,
     ["proportion1=" + PROPORTIONS, "precision1=0.01,0.02,0.05,0.1"],
     [{"errorRisk1": a} for a in ("0.01", "0.05", "0.1")]),
    ("proportion 2 (one proportion)", "1", 2,
     ["testedProportion2=" + PROPORTIONS, "estimatedProportion2=" + PROPORTIONS],
     [suffixed(s, 2) for s in ALPHA_POWER_SIDES]),
    ("proportion 4 (two proportions)", "1", 4,
     ["firstProportion4=0.01,0.05,0.1,0.2,0.3,0.5,0.7,0.9", "secondProportion4=0.01,0.05,0.1,0.2,0.3,0.5,0.7,0.9"],
     [dict(suffixed(s, 4), method4=m) for s in ALPHA_POWER_SIDES for m in ("0", "1", "2")]),
    ("case-control 2", "3", 2,
     ["exposureAmongControls2=0.01,0.05,0.1,0.2,0.3,0.5,0.7", "oddsRatio2=0.2,0.5,1.5,2,3,5,10"],
     [{"errorRisk2": a, "power2": p, "ratioList2": r}
      for a, p, r in itertools.product(["0.01", "0.05"], ["0.8", "0.9"], ["1", "2", "4"])]),
    ("cohort 2", "4", 2,
     ["positiveAmongUnexposed2=0.01,0.05,0.1,0.2,0.3,0.4", "relativeRisk2=0.2,0.5,1.5,2,3,5"],
     [{"errorRisk2": a, "power2": p, "ratioList2": r}
      for a, p, r in itertools.product(["0.01", "0.05"], ["0.8", "0.9"], ["1", "2", "4"])]),
    ("mean 2 (one mean)", "2", 2,
     ["estimatedMean2=1.05,1.1,1.2,1.5,2,2.5,3,4", "errorRisk2=0.01,0.05,0.1"],
     [{"testedMean2": "1", "stdDev2": "1", "power2": p, "testType2": t}
      for p, t in itertools.product(["0.8", "0.9"], ["0", "1"])]),
    ("mean 4 (two means)", "2", 4,
     ["minDifference4=0.1,0.2,0.5,1,1.5,2,3", "errorRisk4=0.01,0.05,0.1"],
     [{"firstStdDev4": "1", "secondStdDev4": s, "power4": p, "testType4": t}
      for s, p, t in itertools.product(["1", "2"], ["0.8", "0.9"], ["0", "1"])]),
    ("incidence 2 (one rate)", "5", 2,
     ["testedRate2=0.01,0.1,0.5,1,2", "estimatedRate2=0.02,0.05,0.15,0.2,0.3,1.5,3,5"],
     [suffixed(s, 2) for s in ALPHA_POWER_SIDES]),
    ("incidence 3 (two rates)", "5", 3,
     ["firstRate3=0.01,0.1,0.5,1,2", "secondRate3=0.02,0.05,0.15,0.2,0.3,1.5,3,5"],
     [suffixed(s, 3) for s in ALPHA_POWER_SIDES]),
    ("incidence 4 (two rates, duration)", "5", 4,
     ["firstRate4=0.01,0.1,0.5,1", "secondRate4=0.02,0.15,0.2,1.5,3"],
     [dict(suffixed(s, 4), duration4=d) for s in ALPHA_POWER_SIDES if s["errorRisk"] == "0.05"
      for d in ("1", "6", "20")]),
]


def points(page, group, vary, fixed):
    args = [PROGRAM, page, str(group)] + ["%s=%s" % kv for kv in fixed.items()]
    for v in vary:
        args += ["--vary", v]
    args += ["--exact", "on", "--lang", "en"]
    out = subprocess.run(args, capture_output=True, text=True, check=False).stdout
    return list(csv.DictReader(io.StringIO(out)))


def main():
    print("%-36s %8s %8s %8s %8s  %s" % ("group", "designs", "flagged", ">5 pts", "worst", "worst design"))
    for title, page, group, vary, fixed_sets in GRIDS:
        designs = flagged = far = 0
        worst = (0.0, "")
        for fixed in fixed_sets:
            for row in points(page, group, vary, fixed):
                if row.get("status") != "computed" or not row.get("exactValue"):
                    continue
                designs += 1
                gap = float(row["exactPromise"]) - float(row["exactValue"])
                if row["exactHolds"] == "no":
                    flagged += 1
                if gap > 0.05:
                    far += 1
                if gap > worst[0]:
                    varied = {k: row[k] for k in row if k.split("=")[0] in [v.split("=")[0] for v in vary]}
                    design = dict(fixed, **varied)
                    design["n"] = ",".join(row[k] for k in row if "ize" in k or "Result" in k)
                    worst = (gap, " ".join("%s=%s" % kv for kv in design.items())
                             + " : %.3f instead of %s" % (float(row["exactValue"]), row["exactPromise"]))
        print("%-36s %8d %8d %8d %8.3f  %s" % (title, designs, flagged, far, worst[0], worst[1]))


if __name__ == "__main__":
    main()
