// Exact figures against R 4 (dbinom, dhyper, dpois, binom.test, poisson.test,
// prop.test, fisher.test, power.t.test, pt). Each table gives the R lines
// that made it; the figures agree to 1e-6 (the normal CDF under the
// noncentral t carries 2.2e-7 of its own).
#include "stats/ExactPower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace dornavo::stats {
namespace {

constexpr double kTolerance = 1e-6;

// within <- function(n,p,d){k<-0:n; sum(dbinom(k,n,p)[abs(k-n*p) <= n*d+1e-9])}
// withinH <- function(N,n,p,d){K<-round(p*N); k<-0:n;
//                              sum(dhyper(k,K,N-K,n)[abs(k-n*p) <= n*d+1e-9])}
// wald <- function(n,p,a){k<-0:n; ph<-k/n;
//   sum(dbinom(k,n,p)[abs(ph-p) <= qnorm(1-a/2)*sqrt(ph*(1-ph)/n)])}
TEST(ExactPower, EstimateWithinPrecision)
{
    struct Case { std::int64_t n; double p, d, expected; };
    const Case binomial[] = {
        {100, 0.3, 0.1, 0.978614384517419},
        {385, 0.5, 0.05, 0.947354247505227},
        {269, 0.99, 0.01, 0.944993010554799},
        {20, 0.5, 0.1, 0.736824035644531}, // bounds on counts 8 and 12, both in
        {9604, 0.5, 0.01, 0.951097063718391},
        {1000, 0.02, 0.01, 0.982671501222473},
    };
    for (const Case& c : binomial) {
        const ExactFigure f = BinomialWithinProbability(c.n, c.p, c.d);
        EXPECT_TRUE(f.exact);
        EXPECT_NEAR(f.value, c.expected, kTolerance) << c.n << " " << c.p << " " << c.d;
    }
    struct Finite { std::int64_t population, n; double p, d, expected; };
    const Finite finite[] = {
        {1000, 300, 0.3, 0.05, 0.980527562944388},
        {500, 200, 0.5, 0.05, 0.944892076084435},
        {100, 90, 0.1, 0.02, 0.939981418224994},
    };
    for (const Finite& c : finite) {
        EXPECT_NEAR(HypergeometricWithinProbability(c.population, c.n, c.p, c.d).value, c.expected, kTolerance)
            << c.population << " " << c.n;
    }
    struct Wald { std::int64_t n; double p, alpha, expected; };
    const Wald wald[] = {
        {269, 0.99, 0.1, 0.731449235939001}, // p 0.99, d 0.01: 0.73 instead of 0.90
        {100, 0.3, 0.05, 0.950180170875468},
        {30, 0.1, 0.05, 0.808521361569475},
        {1000, 0.5, 0.01, 0.989611868433844},
    };
    for (const Wald& c : wald)
        EXPECT_NEAR(WaldCoverage(c.n, c.p, c.alpha).value, c.expected, kTolerance) << c.n << " " << c.p;
}

// bpow <- function(n,p0,p1,a,two){ k<-0:n;
//   alt <- if(two) "two.sided" else if (p1>p0) "greater" else "less"
//   pv <- sapply(k, function(x) binom.test(x,n,p0,alternative=alt)$p.value); r <- pv <= a
//   c(sum(dbinom(k,n,p1)[r]), sum(dbinom(k,n,p0)[r])) }
// ppow <- function(m0,m1,a,two){ k<-0:qpois(1-1e-15, max(m0,m1)*1.5+10); (alt as above)
//   pv <- sapply(k, function(x) poisson.test(x,1,m0,alternative=alt)$p.value); r <- pv <= a
//   c(sum(dpois(k,m1)[r]), sum(dpois(k,m0)[r])) }
TEST(ExactPower, OneSampleTests)
{
    struct Case { std::int64_t n; double p0, p1, alpha; bool twoSided; double power, size; };
    const Case binomial[] = {
        {354, 0.01, 0.03, 0.01, false, 0.619731685414096, 0.00339730823543147}, // 0.62 instead of 0.80
        {137, 0.2, 0.1, 0.05, true, 0.910009482151276, 0.0427005786460492},
        {50, 0.5, 0.7, 0.05, true, 0.782193222728048, 0.0328391375642684},
        {200, 0.3, 0.2, 0.05, false, 0.930969107994222, 0.0359478204355413},
        {1000, 0.1, 0.12, 0.05, true, 0.514533456858883, 0.0450928188851742},
        {25, 0.9, 0.6, 0.01, true, 0.926434742169826, 0.00947636069150653},
    };
    for (const Case& c : binomial) {
        const TestFigure f = BinomialTestPower(c.n, c.p0, c.p1, c.alpha, c.twoSided);
        EXPECT_TRUE(f.exact);
        EXPECT_NEAR(f.power, c.power, kTolerance) << c.n << " " << c.p0 << " " << c.p1;
        EXPECT_NEAR(f.size, c.size, kTolerance) << c.n << " " << c.p0 << " " << c.p1;
    }
    struct Poisson { double mu0, mu1, alpha; bool twoSided; double power, size; };
    const Poisson poisson[] = {
        {20.55, 27.4, 0.05, true, 0.334735790857572, 0.0458395028506931},
        {15, 3, 0.05, true, 0.988095496143668, 0.0374667675198535},
        {6, 1.2, 0.05, true, 0.662627272378959, 0.0374432287761093},
        {100, 120, 0.05, false, 0.584622702323993, 0.0428448724866219},
        {4.5, 0.9, 0.01, true, 3.45374795585445e-09, 0.00666867208718193},
    };
    for (const Poisson& c : poisson) {
        const TestFigure f = PoissonTestPower(c.mu0, c.mu1, c.alpha, c.twoSided);
        EXPECT_NEAR(f.power, c.power, kTolerance) << c.mu0 << " " << c.mu1;
        EXPECT_NEAR(f.size, c.size, kTolerance) << c.mu0 << " " << c.mu1;
    }
}

// A null proportion of 0 or 1 puts every other outcome in the rejection
// region (binom.test gives them p = 0).
TEST(ExactPower, NullAtTheEdge)
{
    const TestFigure f = BinomialTestPower(10, 0.0, 0.2, 0.05, true);
    EXPECT_NEAR(f.power, 1.0 - std::pow(0.8, 10), 1e-12);
    EXPECT_NEAR(f.size, 0.0, 1e-12);
    const TestFigure g = BinomialTestPower(10, 1.0, 0.9, 0.05, false);
    EXPECT_NEAR(g.power, 1.0 - std::pow(0.9, 10), 1e-12);
}

// two <- function(n1,n2,p1,p2,a,two){
//   alt <- if(two) "two.sided" else if (p1>p2) "greater" else "less"
//   pc <- pf <- 0; sc <- sf <- 0; pb <- (n1*p1+n2*p2)/(n1+n2)
//   for (x1 in 0:n1) for (x2 in 0:n2) {
//     m <- matrix(c(x1,n1-x1,x2,n2-x2),2)
//     w <- dbinom(x1,n1,p1)*dbinom(x2,n2,p2); w0 <- dbinom(x1,n1,pb)*dbinom(x2,n2,pb)
//     cp <- suppressWarnings(prop.test(c(x1,x2),c(n1,n2),alternative=alt,correct=FALSE)$p.value)
//     if (!is.na(cp) && cp <= a) { pc <- pc + w; sc <- sc + w0 }
//     fp <- fisher.test(m, alternative=alt)$p.value
//     if (fp <= a) { pf <- pf + w; sf <- sf + w0 } }
//   c(pc, sc, pf, sf) }
TEST(ExactPower, TwoProportions)
{
    struct Case {
        std::int64_t n1, n2; double p1, p2, alpha; bool twoSided;
        double chiPower, chiSize, fisherPower, fisherSize;
    };
    const Case cases[] = {
        {10, 10, 0.1, 0.7, 0.05, true, 0.823707336433884, 0.0403111238779168, 0.666917259235578, 0.012641647889681},
        {20, 20, 0.2, 0.6, 0.05, true, 0.753494024234551, 0.0482201375137492, 0.650224920935198, 0.0237749644618691},
        {30, 60, 0.3, 0.1, 0.05, true, 0.673268431979842, 0.0512202573822386, 0.60592089007403, 0.0339460367680348},
        {40, 40, 0.1, 0.3, 0.05, false, 0.745513750004861, 0.0508738131625549, 0.655408856249045, 0.0295474654069227},
        {25, 75, 0.5, 0.2, 0.01, true, 0.618776648350449, 0.008986424842052, 0.564310343544208, 0.00652621816376743},
        {60, 60, 0.15, 0.4, 0.05, true, 0.885820742361341, 0.0526207373281468, 0.83441242337226, 0.0304920353644733},
    };
    for (const Case& c : cases) {
        const TestFigure chi = TwoProportionsChiSquarePower(c.n1, c.n2, c.p1, c.p2, c.alpha, c.twoSided);
        const TestFigure fisher = TwoProportionsFisherPower(c.n1, c.n2, c.p1, c.p2, c.alpha, c.twoSided);
        EXPECT_NEAR(chi.power, c.chiPower, kTolerance) << c.n1 << " " << c.n2 << " " << c.p1 << " " << c.p2;
        EXPECT_NEAR(chi.size, c.chiSize, kTolerance) << c.n1 << " " << c.n2 << " " << c.p1 << " " << c.p2;
        EXPECT_NEAR(fisher.power, c.fisherPower, kTolerance) << c.n1 << " " << c.n2 << " " << c.p1 << " " << c.p2;
        EXPECT_NEAR(fisher.size, c.fisherSize, kTolerance) << c.n1 << " " << c.n2 << " " << c.p1 << " " << c.p2;
    }
}

// cond <- function(m1,m2,t1,t2,a,two){
//   alt <- if(two) "two.sided" else if (m1/t1>m2/t2) "greater" else "less"
//   K <- qpois(1-1e-15, max(m1,m2)*1.3+10); pw <- 0; sz <- 0; M <- m1+m2
//   m10 <- M*t1/(t1+t2); m20 <- M*t2/(t1+t2)
//   for (x1 in 0:K) for (x2 in 0:K) { if (x1+x2==0) next
//     pv <- poisson.test(c(x1,x2), c(t1,t2), alternative=alt)$p.value
//     if (pv <= a) { pw <- pw + dpois(x1,m1)*dpois(x2,m2); sz <- sz + dpois(x1,m10)*dpois(x2,m20) } }
//   c(pw, sz) }
TEST(ExactPower, TwoRates)
{
    struct Case { double mu1, mu2, t1, t2, alpha; bool twoSided; double power, size; };
    const Case cases[] = {
        {39, 52, 260, 260, 0.05, true, 0.241464534243195, 0.0389265040313897},
        {6, 12, 10, 10, 0.05, true, 0.219462046524894, 0.0288556212009852},
        {20, 8, 5, 5, 0.05, false, 0.689164178952656, 0.034717209687259},
        {4, 20, 2, 2, 0.01, true, 0.740658579398019, 0.00528902843714304},
    };
    for (const Case& c : cases) {
        const TestFigure f = ConditionalPoissonTestPower(c.mu1, c.mu2, c.t1, c.t2, c.alpha, c.twoSided);
        EXPECT_NEAR(f.power, c.power, kTolerance) << c.mu1 << " " << c.mu2;
        EXPECT_NEAR(f.size, c.size, kTolerance) << c.mu1 << " " << c.mu2;
    }
}

// Rates from n events, each subject followed until its event: the total
// follow-up is gamma (n, λ). R 4, by the gamma and F distributions:
// p2 <- function(n,l0,l1,a,two){t <- if(two) a/2 else a; r <- l1/l0; p <- 0
//   if(two||r>1) p <- p+pgamma(qgamma(t,n)*r,n)
//   if(two||r<1) p <- p+pgamma(qgamma(1-t,n)*r,n,lower.tail=FALSE); p}
// p3 <- function(n,l1,l2,a,two){t <- if(two) a/2 else a; r <- l1/l2; p <- 0
//   if(two||r>1) p <- p+pf(qf(t,2*n,2*n)*r,2*n,2*n)
//   if(two||r<1) p <- p+pf(qf(1-t,2*n,2*n)*r,2*n,2*n,lower.tail=FALSE); p}
// and, at a million events, where R's pf loses its way (0.9247, against
// 0.8059 by the normal approximation of log(S₁/S₂)), by the beta:
// p3b <- function(n,l1,l2,a,two){t <- if(two) a/2 else a; r <- l1/l2; b <- qbeta(t,n,n); p <- 0
//   s <- function(q) { c <- q/(1-q)*r; c/(1+c) }
//   if(two||r>1) p <- p+pbeta(s(b),n,n)
//   if(two||r<1) p <- p+pbeta(s(1-b),n,n,lower.tail=FALSE); p}
// (p3b gives p3's figures to 1e-15 on the other lines; a simulation of 20,000
// studies with rexp agrees: 0.9136 for the first line, 0.9068 for the first
// of the second table).
TEST(ExactPower, RatesFromEvents)
{
    struct Case { std::int64_t n; double rate1, rate2, alpha; bool twoSided; double power; };
    const Case one[] = {
        {137, 0.15, 0.2, 0.05, true, 0.915269759259163},
        {109, 0.15, 0.2, 0.05, false, 0.90962446369864},
        {122, 0.2, 0.15, 0.05, true, 0.893690995862556},
        {3, 0.5, 0.1, 0.05, false, 0.866412044769977},
        {8, 0.1, 0.5, 0.05, true, 0.995405801717881},
        {40, 1, 2, 0.01, true, 0.953139135122911},
        {1000000, 1, 1.003, 0.05, true, 0.849685200012322},
        {1, 1, 10, 0.05, false, 0.401263060761621},
        {2, 0.15, 0.9, 0.0001, true, 0.00174096550986637},
        // Temme's expansion from 10 million events on.
        {23654152, 0.15, 0.1501, 0.05, true, 0.8999470315817},
        {591104503, 0.15, 0.15002, 0.05, false, 0.9448241841059},
    };
    for (const Case& c : one) {
        const TestFigure f = RateFromEventsTestPower(c.n, c.rate1, c.rate2, c.alpha, c.twoSided);
        EXPECT_NEAR(f.power, c.power, kTolerance) << c.n << " " << c.rate1 << " " << c.rate2;
        EXPECT_EQ(f.size, c.alpha);
    }
    const Case two[] = {
        {260, 0.15, 0.2, 0.05, true, 0.906075093584952},
        {212, 0.15, 0.2, 0.05, false, 0.905568023582512},
        {260, 1.5, 2, 0.05, true, 0.906075093584952},
        {20, 0.1, 0.3, 0.05, true, 0.929222567762751},
        {5, 2, 0.5, 0.01, false, 0.383364284792637},
        {1000000, 1, 1.004, 0.05, true, 0.805882817937346}, // p3b
        {1, 1, 100, 0.05, true, 0.719680804958699},
        {3, 0.5, 0.05, 0.0001, false, 0.0451047480505981},
    };
    for (const Case& c : two) {
        const TestFigure f = TwoRatesFromEventsTestPower(c.n, c.rate1, c.rate2, c.alpha, c.twoSided);
        EXPECT_NEAR(f.power, c.power, kTolerance) << c.n << " " << c.rate1 << " " << c.rate2;
    }
    // A rate of 0: every study tells it apart; a negative rate or no event is no design.
    EXPECT_EQ(RateFromEventsTestPower(2, 0.15, 0, 0.05, true).power, 1.0);
    EXPECT_EQ(TwoRatesFromEventsTestPower(8, 0, 0.2, 0.05, true).power, 1.0);
    EXPECT_TRUE(std::isnan(RateFromEventsTestPower(5, -1, 1, 0.05, true).power));
    EXPECT_TRUE(std::isnan(TwoRatesFromEventsTestPower(0, 1, 2, 0.05, true).power));
}

// power.t.test(n=N, delta=D, sd=1, sig.level=A, type=TYPE, alternative=ALT, strict=TRUE)$power
// pt(t, df, ncp)
TEST(ExactPower, TTests)
{
    struct Case { std::int64_t n; double effect, alpha; bool twoSided; int samples; double power; };
    const Case cases[] = {
        {3, 2, 0.05, true, 1, 0.470749431279045},
        {10, 1, 0.05, true, 1, 0.803096856633018},
        {12, 1, 0.05, false, 1, 0.944689543023332},
        {23, 1, 0.05, true, 2, 0.912498360297339},
        {5, 2, 0.05, true, 2, 0.790542377972668},
        {100, 0.3, 0.01, true, 1, 0.645739284186393},
        {2, 5, 0.05, false, 1, 0.731342169285548},
        {4, 3, 0.0001, true, 2, 0.0432696635224127},
    };
    for (const Case& c : cases) {
        const TestFigure f = c.samples == 1 ? OneSampleTTestPower(c.n, c.effect, c.alpha, c.twoSided)
                                            : TwoSampleTTestPower(c.n, c.effect, c.alpha, c.twoSided);
        EXPECT_NEAR(f.power, c.power, kTolerance) << c.n << " " << c.effect << " " << c.samples;
    }
    struct Cdf { double t, df, delta, expected; };
    const Cdf cdf[] = {
        {2.5, 10, 1, 0.896545604397624},
        {-1, 5, 2, 0.00231637565416343},
        {1.96, 3, 3, 0.170667418826799},
        {40, 20, 30, 0.936785122984267},
        {0.5, 1, -1, 0.910367599135396},
        {3, 100, 38, 2.54823407358891e-257}, // beyond the series: the approximation
    };
    for (const Cdf& c : cdf) EXPECT_NEAR(NoncentralTCdf(c.t, c.df, c.delta), c.expected, kTolerance) << c.t << " " << c.df;
}

// Beyond the sizes enumerated: the normal approximation, said so, within its
// stated bound of the exact figure where both can be had (a binomial
// variance of 1.6e6 is about the limit; 2.5e6 here against R's
// pbinom(5e6+2500, 1e7, .5) - pbinom(5e6-2501, 1e7, .5) = 0.8862260).
TEST(ExactPower, BeyondEnumeration)
{
    const ExactFigure f = BinomialWithinProbability(10000000, 0.5, 0.00025);
    EXPECT_FALSE(f.exact);
    EXPECT_GT(f.errorBound, 0.0);
    EXPECT_LT(f.errorBound, 1e-3);
    EXPECT_NEAR(f.value, 0.8862260, f.errorBound);
    // The equal-tailed region of R's qbinom(0.975, 1e7, .5) = 5003099:
    // pbinom(h, 1e7, .5005, lower=FALSE) + pbinom(1e7-h-1, 1e7, .5005) = 0.8853150
    // (its level 0.0499612, so the two-sided exact test's region to within
    // a count or two).
    const TestFigure t = BinomialTestPower(10000000, 0.5, 0.5005, 0.05, true);
    EXPECT_FALSE(t.exact);
    EXPECT_NEAR(t.power, 0.8853150, t.errorBound);
}

// Mean counts beyond the doubles give no figure rather than a cast of
// infinity to an integer.
TEST(ExactPower, CountsBeyondTheDoubles)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(PoissonTestPower(inf, 1, 0.05, true).power));
    EXPECT_TRUE(std::isnan(ConditionalPoissonTestPower(1e308, 1e308, 1, 1, 0.05, true).power));
    EXPECT_TRUE(std::isnan(ConditionalPoissonTestPower(1, 2, inf, 1, 0.05, true).power));
}

// The size that keeps a promise on a sawtooth: holds through the window
// after it and fails just before it.
TEST(ExactPower, SmallestKeepingSize)
{
    const auto power = [](std::int64_t n) { return BinomialTestPower(n, 0.01, 0.03, 0.01, false).power; };
    const std::int64_t n = SmallestKeepingSize(power, 0.8, 1, 100000);
    ASSERT_GT(n, 354);
    EXPECT_LT(power(n - 1), 0.8);
    for (std::int64_t m = n; m <= n + KeepWindow(n); ++m) EXPECT_GE(power(m), 0.8) << m;
    // From a hint on either side, the same size.
    EXPECT_EQ(SmallestKeepingSize(power, 0.8, 1, 100000, KeepWindow, 354), n);
    EXPECT_EQ(SmallestKeepingSize(power, 0.8, 1, 100000, KeepWindow, 2000), n);
    // Nothing up to the bound reaches it.
    EXPECT_EQ(SmallestKeepingSize([](std::int64_t) { return 0.5; }, 0.8, 1, 1000), 0);
    // The window stops at the bound; a size that fails at the bound itself
    // leaves none.
    EXPECT_EQ(SmallestKeepingSize([](std::int64_t m) { return m >= 5 ? 1.0 : 0.0; }, 0.8, 1, 7), 5);
    EXPECT_EQ(SmallestKeepingSize([](std::int64_t m) { return m >= 5 && m != 7 ? 1.0 : 0.0; }, 0.8, 1, 7), 0);
    // A monotone figure: its crossing.
    EXPECT_EQ(SmallestKeepingSize([](std::int64_t m) { return m >= 37 ? 1.0 : 0.0; }, 0.8, 1, 1000), 37);
}

} // namespace
} // namespace dornavo::stats
