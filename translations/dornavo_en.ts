<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>CalculatorSheet</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Formulaire %1 introuvable.</source>
        <translation>Form %1 not found.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>À propos de Dornavo! ...</source>
        <translation>About Dornavo! ...</translation>
    </message>
    <message>
        <source>Langue du programme</source>
        <translation>Language of the program</translation>
    </message>
    <message>
        <source>Valeurs par défaut</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Remet les valeurs de départ de la page affichée</source>
        <translation>Brings back the starting values of the page shown</translation>
    </message>
    <message>
        <source>Le choix de la langue ne sera pas gardé au prochain démarrage : les réglages ne peuvent pas être écrits.</source>
        <translation>The language choice will not be kept at the next start: the settings cannot be written.</translation>
    </message>
    <message>
        <source>Résultat d&apos;un calcul précédent : il ne correspond pas aux valeurs affichées.</source>
        <translation>Result of an earlier calculation: it does not match the values shown.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source> Aide en ligne</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>Aide en ligne</source>
        <translation>Online help</translation>
    </message>
</context>
<context>
    <name>LastCalculation</name>
    <message>
        <source>trop grand</source>
        <translation>too large</translation>
    </message>
    <message>
        <source>ajusté : %1</source>
        <translation>adjusted: %1</translation>
    </message>
    <message>
        <source>(%1 grappes de %2)</source>
        <translation>(%1 clusters of %2)</translation>
    </message>
    <message>
        <source>attention : %1 dépasse la taille de la population (%2)</source>
        <translation>warning: %1 exceeds the population size (%2)</translation>
    </message>
</context>
<context>
    <name>ScenarioMessages</name>
    <message>
        <source>la page « %1 » est inconnue</source>
        <translation>the page “%1” is unknown</translation>
    </message>
    <message>
        <source>le groupe %1 est inconnu sur cette page</source>
        <translation>this page has no group %1</translation>
    </message>
    <message>
        <source>le champ « %1 » est inconnu sur cette page</source>
        <translation>this page has no field “%1”</translation>
    </message>
    <message>
        <source>« %1 » est masqué avec ces réglages</source>
        <translation>“%1” is hidden with these settings</translation>
    </message>
    <message>
        <source>« %1 » est désactivé avec ces réglages</source>
        <translation>“%1” is disabled with these settings</translation>
    </message>
    <message>
        <source>« %1 » est un résultat, pas une entrée</source>
        <translation>“%1” is a result, not an input</translation>
    </message>
    <message>
        <source>« %1 » n&apos;accepte que des chiffres, pas « %2 »</source>
        <translation>“%1” accepts digits only, not “%2”</translation>
    </message>
    <message>
        <source>« %1 » prend le numéro d&apos;un de ses %2 boutons, de 0 à %3, pas « %4 »</source>
        <translation>“%1” takes the number of one of its %2 buttons, 0 to %3, not “%4”</translation>
    </message>
    <message>
        <source>« %1 » est une case à cocher : 0 ou 1, pas « %2 »</source>
        <translation>“%1” is a check box: 0 or 1, not “%2”</translation>
    </message>
    <message>
        <source>la liste « %1 » n&apos;a pas d&apos;élément « %2 »</source>
        <translation>the list “%1” has no item “%2”</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une entrée de ce groupe</source>
        <translation>“%1” is not an input of this group</translation>
    </message>
    <message>
        <source>les valeurs « %1 » ne se lisent pas</source>
        <translation>the values “%1” cannot be read</translation>
    </message>
    <message>
        <source>« %1 » n&apos;a aucune valeur</source>
        <translation>“%1” has no values</translation>
    </message>
    <message>
        <source>la liste de « %1 » a une valeur vide : « %2 »</source>
        <translation>the list for “%1” has an empty value: “%2”</translation>
    </message>
    <message>
        <source>une liste donne au plus %1 valeurs</source>
        <translation>a list gives at most %1 values</translation>
    </message>
    <message>
        <source>la plage de « %1 » ne se lit pas : un nombre dans chaque case</source>
        <translation>the range of “%1” cannot be read: one number in each box</translation>
    </message>
    <message>
        <source>le début de la plage est vide</source>
        <translation>the start of the range is empty</translation>
    </message>
    <message>
        <source>le début de la plage n&apos;est pas un nombre : « %1 »</source>
        <translation>the start of the range is not a number: “%1”</translation>
    </message>
    <message>
        <source>la fin de la plage est vide</source>
        <translation>the end of the range is empty</translation>
    </message>
    <message>
        <source>la fin de la plage n&apos;est pas un nombre : « %1 »</source>
        <translation>the end of the range is not a number: “%1”</translation>
    </message>
    <message>
        <source>le pas est vide</source>
        <translation>the step is empty</translation>
    </message>
    <message>
        <source>le pas n&apos;est pas un nombre : « %1 »</source>
        <translation>the step is not a number: “%1”</translation>
    </message>
    <message>
        <source>une plage prend des nombres finis</source>
        <translation>a range takes finite numbers</translation>
    </message>
    <message>
        <source>le pas ne peut pas être nul</source>
        <translation>the step cannot be 0</translation>
    </message>
    <message>
        <source>pour aller de %1 à %2, le pas doit être négatif</source>
        <translation>to go from %1 to %2, the step must be negative</translation>
    </message>
    <message>
        <source>pour aller de %1 à %2, le pas doit être positif</source>
        <translation>to go from %1 to %2, the step must be positive</translation>
    </message>
    <message>
        <source>une plage donne au plus %1 valeurs</source>
        <translation>a range gives at most %1 values</translation>
    </message>
    <message>
        <source>« %1 » prend des nombres entiers, pas %2</source>
        <translation>“%1” takes whole numbers, not %2</translation>
    </message>
    <message>
        <source>un scénario fait varier une ou deux entrées</source>
        <translation>a scenario varies one or two inputs</translation>
    </message>
    <message>
        <source>la même entrée, « %1 », est choisie deux fois</source>
        <translation>the same input, “%1”, is chosen twice</translation>
    </message>
    <message>
        <source>un scénario a au plus %1 points</source>
        <translation>a scenario has at most %1 points</translation>
    </message>
    <message>
        <source>on ne peut pas résoudre pour « %1 » : c&apos;est un choix ou un effectif, pas une grandeur continue</source>
        <translation>cannot solve for “%1”: it is a choice or a count, not a continuous quantity</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un effectif de ce groupe</source>
        <translation>“%1” is not a count of this group</translation>
    </message>
    <message>
        <source>une cible ajustée demande un ajustement</source>
        <translation>an adjusted target needs an adjustment</translation>
    </message>
    <message>
        <source>« %1 » est à l&apos;absence d&apos;effet (la valeur de « %2 ») : donnez-lui une valeur au-dessus ou au-dessous, du côté où chercher</source>
        <translation>“%1” is at no effect (the value of “%2”): give it a value above or below, on the side to search</translation>
    </message>
    <message>
        <source>« %1 » est à l&apos;absence d&apos;effet (%2) : donnez-lui une valeur au-dessus ou au-dessous, du côté où chercher</source>
        <translation>“%1” is at no effect (%2): give it a value above or below, on the side to search</translation>
    </message>
    <message>
        <source>le calcul refuse cette demande</source>
        <translation>the calculation refuses this request</translation>
    </message>
    <message>
        <source>l&apos;effet de plan doit valoir au moins 1</source>
        <translation>the design effect must be at least 1</translation>
    </message>
    <message>
        <source>la taille des grappes doit valoir au moins 1</source>
        <translation>the cluster size must be at least 1</translation>
    </message>
    <message>
        <source>la corrélation intra-grappe doit être comprise entre 0 et 1</source>
        <translation>the intra-cluster correlation must be between 0 and 1</translation>
    </message>
    <message>
        <source>Pas de solution : la cible %1 = %2 est hors d&apos;atteinte (%3 = %4 donne %1 = %5 ; %3 = %6 donne %1 = %7).</source>
        <translation>No solution: the target %1 = %2 is out of reach (%3 = %4 gives %1 = %5; %3 = %6 gives %1 = %7).</translation>
    </message>
    <message>
        <source>Pas de solution : %1 ne varie pas dans un seul sens avec %2 (%2 = %3 donne %1 = %4 ; %2 = %5 donne %1 = %6 ; %2 = %7 donne %1 = %8).</source>
        <translation>No solution: %1 does not move in one direction with %2 (%2 = %3 gives %1 = %4; %2 = %5 gives %1 = %6; %2 = %7 gives %1 = %8).</translation>
    </message>
    <message>
        <source>Pas de solution : le calcul s&apos;arrête à %1 = %2 : %3</source>
        <translation>No solution: the calculation stops at %1 = %2: %3</translation>
    </message>
    <message>
        <source>Pas de solution : le calcul s&apos;arrête à %1 = %2.</source>
        <translation>No solution: the calculation stops at %1 = %2.</translation>
    </message>
    <message>
        <source>la non-réponse doit valoir au moins 0</source>
        <translation>the non-response must be at least 0</translation>
    </message>
    <message>
        <source>l&apos;effet de plan doit valoir au plus 100</source>
        <translation>the design effect must be at most 100</translation>
    </message>
    <message>
        <source>la taille des grappes doit valoir au plus 10000</source>
        <translation>the cluster size must be at most 10000</translation>
    </message>
    <message>
        <source>l&apos;effet de plan des grappes, 1 + (taille - 1) × corrélation, doit valoir au plus 100</source>
        <translation>the design effect of the clusters, 1 + (size - 1) × correlation, must be at most 100</translation>
    </message>
    <message>
        <source>la non-réponse doit valoir au plus 0.95</source>
        <translation>the non-response must be at most 0.95</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>À propos de Dornavo!</source>
        <translation>About Dornavo!</translation>
    </message>
    <message>
        <source>Dornavo! version&#xa0;2.0 (22 mai 2021)</source>
        <translation>Dornavo! version&#xa0;2.0 (22 May 2021)</translation>
    </message>
</context>
<context>
    <name>closing</name>
    <message>
        <source>Merci d&apos;avoir utilisé Dornavo!</source>
        <translation>Thank you for using Dornavo!</translation>
    </message>
    <message>
        <source>Dornavo! version&#xa0;2.0</source>
        <translation>Dornavo! version&#xa0;2.0</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>dornavo::app::AdjustmentDialog</name>
    <message>
        <source>Ajustement : %1</source>
        <translation>Adjustment: %1</translation>
    </message>
    <message>
        <source>Appli&amp;quer</source>
        <translation>Appl&amp;y</translation>
    </message>
    <message>
        <source>Annu&amp;ler</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>dornavo::app::AdjustmentFields</name>
    <message>
        <source>&amp;Ajustement de l&apos;enquête</source>
        <translation>Survey &amp;adjustment</translation>
    </message>
    <message>
        <source>Effet de pla&amp;n :</source>
        <translation>Desig&amp;n effect:</translation>
    </message>
    <message>
        <source>Ta&amp;ille des grappes :</source>
        <translation>Cluster si&amp;ze:</translation>
    </message>
    <message>
        <source>corrélation intra-grappe :</source>
        <translation>intra-cluster correlation:</translation>
    </message>
    <message>
        <source>Non-réponse atten&amp;due :</source>
        <translation>Expecte&amp;d non-response:</translation>
    </message>
    <message>
        <source>l&apos;effet de plan n&apos;est pas un nombre</source>
        <translation>the design effect is not a number</translation>
    </message>
    <message>
        <source>la taille des grappes n&apos;est pas un nombre</source>
        <translation>the cluster size is not a number</translation>
    </message>
    <message>
        <source>la corrélation intra-grappe n&apos;est pas un nombre</source>
        <translation>the intra-cluster correlation is not a number</translation>
    </message>
    <message>
        <source>la non-réponse n&apos;est pas un nombre</source>
        <translation>the non-response is not a number</translation>
    </message>
    <message>
        <source>Aucun ajustement : les effectifs de la page.</source>
        <translation>No adjustment: the sizes the page gives.</translation>
    </message>
    <message>
        <source>Ajustement refusé : %1</source>
        <translation>Adjustment refused: %1</translation>
    </message>
    <message>
        <source>Effet de plan %1, non-réponse %2 : %3</source>
        <translation>Design effect %1, non-response %2: %3</translation>
    </message>
</context>
<context>
    <name>dornavo::app::ExactCheckLine</name>
    <message>
        <source>le test binomial exact</source>
        <translation>the exact binomial test</translation>
    </message>
    <message>
        <source>le test exact de Poisson</source>
        <translation>the exact Poisson test</translation>
    </message>
    <message>
        <source>le test exact de Fisher</source>
        <translation>Fisher&apos;s exact test</translation>
    </message>
    <message>
        <source>le test exact conditionnel de deux taux</source>
        <translation>the exact conditional test of two rates</translation>
    </message>
    <message>
        <source>le test t de Student</source>
        <translation>Student&apos;s t-test</translation>
    </message>
    <message>
        <source>l&apos;estimation à ±d de la proportion</source>
        <translation>the estimate within ±d of the proportion</translation>
    </message>
    <message>
        <source>Puissance</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Risque réel de première espèce</source>
        <translation>Real type-I error</translation>
    </message>
    <message>
        <source>Puissance du test exact de Fisher</source>
        <translation>Power of Fisher&apos;s exact test</translation>
    </message>
    <message>
        <source>Risque réel de première espèce du test exact de Fisher</source>
        <translation>Real type-I error of Fisher&apos;s exact test</translation>
    </message>
    <message>
        <source>Puissance du test du chi-deux de Pearson</source>
        <translation>Power of Pearson&apos;s chi-square test</translation>
    </message>
    <message>
        <source>Risque réel de première espèce du test du chi-deux de Pearson</source>
        <translation>Real type-I error of Pearson&apos;s chi-square test</translation>
    </message>
    <message>
        <source>Probabilité que l&apos;estimation tombe à ±d de la proportion</source>
        <translation>Probability that the estimate falls within ±d of the proportion</translation>
    </message>
    <message>
        <source>Couverture réelle de l&apos;intervalle de Wald</source>
        <translation>Real coverage of the Wald interval</translation>
    </message>
    <message>
        <source>Vérification exacte : l&apos;estimation tombe à ±d de la proportion avec une probabilité de %1 à ces effectifs</source>
        <translation>Exact check: the estimate falls within ±d of the proportion with probability %1 at these sizes</translation>
    </message>
    <message>
        <source>Vérification exacte : l&apos;estimation tombe à ±d de la proportion avec une probabilité de %1 à cet effectif</source>
        <translation>Exact check: the estimate falls within ±d of the proportion with probability %1 at this size</translation>
    </message>
    <message>
        <source>Vérification exacte : %1 a une puissance de %2 à ces effectifs</source>
        <translation>Exact check: %1 has power %2 at these sizes</translation>
    </message>
    <message>
        <source>Vérification exacte : %1 a une puissance de %2 à cet effectif</source>
        <translation>Exact check: %1 has power %2 at this size</translation>
    </message>
    <message>
        <source> ; aucun effectif jusqu&apos;à %1 n&apos;atteint %2.</source>
        <translation>; no size up to %1 reaches %2.</translation>
    </message>
    <message>
        <source> ; %1 atteignent %2.</source>
        <translation>; %1 reach %2.</translation>
    </message>
    <message>
        <source> et </source>
        <translation> and </translation>
    </message>
    <message>
        <source> ; %1 atteint %2.</source>
        <translation>; %1 reaches %2.</translation>
    </message>
    <message>
        <source>Test jugé : %1.</source>
        <translation>Test judged: %1.</translation>
    </message>
    <message>
        <source>Au-delà des effectifs énumérés : approximation normale, d&apos;erreur au plus %1.</source>
        <translation>Beyond the sizes enumerated: normal approximation, with an error of at most %1.</translation>
    </message>
    <message>
        <source>Calculé avec la loi de Student non centrale.</source>
        <translation>Computed with the noncentral t distribution.</translation>
    </message>
    <message>
        <source>le test exact du taux sur le suivi de n événements</source>
        <translation>the exact test of the rate on the follow-up of n events</translation>
    </message>
    <message>
        <source>le test exact de deux taux sur le suivi de n événements chacun</source>
        <translation>the exact test of two rates on the follow-up of n events each</translation>
    </message>
    <message>
        <source>%1 cas</source>
        <comment>one</comment>
        <translation>%1 case</translation>
    </message>
    <message>
        <source>%1 cas</source>
        <translation>%1 cases</translation>
    </message>
    <message>
        <source>%1 témoin</source>
        <translation>%1 control</translation>
    </message>
    <message>
        <source>%1 témoins</source>
        <translation>%1 controls</translation>
    </message>
    <message>
        <source>%1 exposé</source>
        <translation>%1 exposed subject</translation>
    </message>
    <message>
        <source>%1 exposés</source>
        <translation>%1 exposed subjects</translation>
    </message>
    <message>
        <source>%1 non-exposé</source>
        <translation>%1 non-exposed subject</translation>
    </message>
    <message>
        <source>%1 non-exposés</source>
        <translation>%1 non-exposed subjects</translation>
    </message>
    <message>
        <source>%1 événement</source>
        <translation>%1 event</translation>
    </message>
    <message>
        <source>%1 événements</source>
        <translation>%1 events</translation>
    </message>
    <message>
        <source>%1 événement par population</source>
        <translation>%1 event per population</translation>
    </message>
    <message>
        <source>%1 événements par population</source>
        <translation>%1 events per population</translation>
    </message>
    <message>
        <source>%1 sujet par population</source>
        <translation>%1 subject per population</translation>
    </message>
    <message>
        <source>%1 sujets par population</source>
        <translation>%1 subjects per population</translation>
    </message>
    <message>
        <source>%1 sujet</source>
        <translation>%1 subject</translation>
    </message>
    <message>
        <source>%1 sujets</source>
        <translation>%1 subjects</translation>
    </message>
    <message>
        <source>Calculé exactement, le n de la page comptant des événements : chaque sujet suivi jusqu&apos;à son événement, le suivi total de n événements suit une loi gamma.</source>
        <translation>Computed exactly, the page&apos;s n counting events: each subject followed until its event, the total follow-up of n events has a gamma distribution.</translation>
    </message>
    <message>
        <source>Calculé par énumération exacte, les sujets entrant régulièrement pendant la durée de l&apos;étude et suivis jusqu&apos;à sa fin : les nombres d&apos;événements attendus sur leurs temps de suivi attendus.</source>
        <translation>Computed by exact enumeration, the subjects entering evenly over the study&apos;s duration and followed to its end: the expected numbers of events over their expected follow-up times.</translation>
    </message>
    <message>
        <source>Calculé par énumération exacte de tous les résultats possibles de l&apos;étude.</source>
        <translation>Computed by exact enumeration of every possible outcome of the study.</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Promesse : %1, tenue à 0.005 près.</source>
        <translation>Promise: %1, kept within 0.005.</translation>
    </message>
    <message>
        <source>L&apos;effectif qui tient la promesse est le plus petit à partir duquel elle tient aussi pour les effectifs qui suivent (la valeur exacte monte en dents de scie).</source>
        <translation>The size that keeps the promise is the smallest from which it also holds at the sizes that follow (the exact figure rises in a sawtooth).</translation>
    </message>
    <message>
        <source>Promesse non tenue</source>
        <translation>Promise not kept</translation>
    </message>
</context>
<context>
    <name>dornavo::app::FileSaving</name>
    <message>
        <source>Le fichier %1 existe déjà. Voulez-vous le remplacer ?</source>
        <translation>The file %1 already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>le dossier %1 n&apos;existe pas</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>ce nom est celui d&apos;un dossier</source>
        <translation>that name is a folder&apos;s</translation>
    </message>
    <message>
        <source>le dossier %1 n&apos;accepte pas d&apos;écriture</source>
        <translation>the folder %1 cannot be written to</translation>
    </message>
    <message>
        <source>le fichier est protégé en écriture</source>
        <translation>the file is write-protected</translation>
    </message>
    <message>
        <source>l&apos;écriture a échoué (disque plein, ou fichier trop grand)</source>
        <translation>the writing failed (disk full, or file too large)</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être enregistré : %2.</source>
        <translation>The file %1 could not be saved: %2.</translation>
    </message>
    <message>
        <source>Le fichier déjà présent est resté tel quel.</source>
        <translation>The file already there is unchanged.</translation>
    </message>
    <message>
        <source>Enregistré dans %1</source>
        <translation>Saved to %1</translation>
    </message>
</context>
<context>
    <name>dornavo::app::LastCalculationBar</name>
    <message>
        <source>Calcul refusé ; résultat précédent :</source>
        <translation>Calculation refused; previous result:</translation>
    </message>
    <message>
        <source>Ce résultat ne correspond pas aux valeurs affichées.</source>
        <translation>This result does not match the values shown.</translation>
    </message>
    <message>
        <source>Scé&amp;narios…</source>
        <translation>Sce&amp;narios…</translation>
    </message>
    <message>
        <source>Co&amp;pier</source>
        <translation>Co&amp;py</translation>
    </message>
    <message>
        <source>Dernier calcul : aucun pour l&apos;instant.</source>
        <translation>Last calculation: none yet.</translation>
    </message>
    <message>
        <source>&amp;Rapport…</source>
        <translation>&amp;Report…</translation>
    </message>
    <message>
        <source>A&amp;justement…</source>
        <translation>Ad&amp;justment…</translation>
    </message>
</context>
<context>
    <name>dornavo::app::ReportDialog</name>
    <message>
        <source>Rapport de calcul</source>
        <translation>Calculation report</translation>
    </message>
    <message>
        <source>Imprimer le rapport</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Enregistrer le rapport en PDF</source>
        <translation>Save the report as PDF</translation>
    </message>
    <message>
        <source>Documents PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Enregistrer le rapport en HTML</source>
        <translation>Save the report as HTML</translation>
    </message>
    <message>
        <source>Pages HTML (*.html *.htm)</source>
        <translation>HTML pages (*.html *.htm)</translation>
    </message>
    <message>
        <source>Ce calcul n&apos;a pas de résultat : il n&apos;y a rien à mettre dans un rapport. Corrigez les données et calculez de nouveau.</source>
        <translation>This calculation has no result: there is nothing to put in a report. Correct the data and calculate again.</translation>
    </message>
    <message>
        <source>rapport-page%1-groupe%2</source>
        <translation>report-page%1-group%2</translation>
    </message>
    <message>
        <source>&amp;Imprimer…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Enregistrer en &amp;PDF…</source>
        <translation>Save as P&amp;DF…</translation>
    </message>
    <message>
        <source>Enregistrer en &amp;HTML…</source>
        <translation>Save as &amp;HTML…</translation>
    </message>
    <message>
        <source>&amp;Copier</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>dornavo::app::ScenarioChart</name>
    <message>
        <source>Placez le pointeur sur une courbe pour lire ses valeurs.</source>
        <translation>Place the pointer on a curve to read its values.</translation>
    </message>
    <message>
        <source>%1 = %2 ; %3 = %4 (%5)</source>
        <translation>%1 = %2; %3 = %4 (%5)</translation>
    </message>
</context>
<context>
    <name>dornavo::app::ScenarioDialog</name>
    <message>
        <source>&amp;Plage :</source>
        <translation>&amp;Range:</translation>
    </message>
    <message>
        <source>&amp;Liste :</source>
        <translation>&amp;List:</translation>
    </message>
    <message>
        <source>Copier le &amp;tableau</source>
        <translation>Copy the &amp;table</translation>
    </message>
    <message>
        <source>E&amp;xporter CSV…</source>
        <translation>E&amp;xport CSV…</translation>
    </message>
    <message>
        <source>Enregistrer le &amp;graphique…</source>
        <translation>Save the &amp;chart…</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>Scénarios : %1</source>
        <translation>Scenarios: %1</translation>
    </message>
    <message>
        <source>(aucune)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>valeurs séparées par « ; »</source>
        <translation>values separated by &quot;;&quot;</translation>
    </message>
    <message>
        <source>Listes : valeurs séparées par « ; », décimales avec une virgule ou un point (0,3 ; 0,35).</source>
        <translation>Lists: values separated by &quot;;&quot;, decimals with a point (0.3; 0.35).</translation>
    </message>
    <message>
        <source>« %1 » : %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Entrée à faire varier :</source>
        <translation>&amp;Input to vary:</translation>
    </message>
    <message>
        <source>de</source>
        <translation>from</translation>
    </message>
    <message>
        <source>à</source>
        <translation>to</translation>
    </message>
    <message>
        <source>par pas de</source>
        <translation>in steps of</translation>
    </message>
    <message>
        <source>&amp;Seconde entrée (une courbe par valeur) :</source>
        <translation>&amp;Second input (one curve per value):</translation>
    </message>
    <message>
        <source>&amp;Valeurs :</source>
        <translation>&amp;Values:</translation>
    </message>
    <message>
        <source>&amp;Résultat du graphique :</source>
        <translation>Chart res&amp;ult:</translation>
    </message>
    <message>
        <source>Résoudre</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Réso&amp;udre</source>
        <translation>Solv&amp;e</translation>
    </message>
    <message>
        <source>Entrée à &amp;chercher :</source>
        <translation>Input to &amp;find:</translation>
    </message>
    <message>
        <source>pour que</source>
        <translation>so that</translation>
    </message>
    <message>
        <source>vaille (ci&amp;ble) :</source>
        <translation>equals (tar&amp;get):</translation>
    </message>
    <message>
        <source>%1 ajusté</source>
        <translation>adjusted %1</translation>
    </message>
    <message>
        <source>La cible doit être un nombre.</source>
        <translation>The target must be a number.</translation>
    </message>
    <message>
        <source>Résolution refusée : %1</source>
        <translation>Solving refused: %1</translation>
    </message>
    <message>
        <source>(arrêté)</source>
        <translation>(stopped)</translation>
    </message>
    <message>
        <source>%1 = %2 donne %3 = %4 (cible %5).</source>
        <translation>%1 = %2 gives %3 = %4 (target %5).</translation>
    </message>
    <message>
        <source>Scénario refusé : %1</source>
        <translation>Scenario refused: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, dont %n arrêté(s) par un contrôle de la page</source>
        <translation>
            <numerusform>, %n stopped by a check of the page</numerusform>
            <numerusform>, %n stopped by a check of the page</numerusform>
        </translation>
    </message>
    <message>
        <source>Exporter CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Fichiers CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Image PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Dessin SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Enregistrer le graphique</source>
        <translation>Save the chart</translation>
    </message>
    <message>
        <source>scenarios</source>
        <translation>scenarios</translation>
    </message>
    <message>
        <source>graphique-scenarios</source>
        <translation>scenario-chart</translation>
    </message>
</context>
<context>
    <name>dornavo::app::ScenarioTableModel</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>%1 ajusté</source>
        <translation>adjusted %1</translation>
    </message>
</context>
<context>
    <name>page130</name>
    <message>
        <source>Proportion (pourcentage)</source>
        <translation>Proportion (percentage)</translation>
    </message>
    <message>
        <source>Taille de la population :</source>
        <translation>Population size:</translation>
    </message>
    <message>
        <source>Nombre d&apos;individus de la population : nombre entier, 0 si inconnu ou très grand (ex. : 5000)</source>
        <translation>Number of individuals in the population: a whole number, 0 if unknown or very large (e.g. 5000)</translation>
    </message>
    <message>
        <source>(estimation du nombre d&apos;individus, 0 si inconnu ou très grand)</source>
        <translation>(estimated number of individuals, 0 if unknown or very large)</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source> 1. Pour évaluer une proportion dans une population </source>
        <translation> 1. To estimate a proportion in a population </translation>
    </message>
    <message>
        <source>Proportion estimée :</source>
        <translation>Expected proportion:</translation>
    </message>
    <message>
        <source>Proportion attendue dans la population, entre 0 et 1 (0.3 pour 30 %)</source>
        <translation>Expected proportion in the population, between 0 and 1 (0.3 for 30%)</translation>
    </message>
    <message>
        <source>(ex. : 0.2)</source>
        <translation>(e.g. 0.2)</translation>
    </message>
    <message>
        <source>Précision souhaitée :</source>
        <translation>Desired precision:</translation>
    </message>
    <message>
        <source>Précision absolue souhaitée, entre 0 et 0.5, en proportion (0.02 pour ± 2 points de pourcentage)</source>
        <translation>Desired absolute precision, between 0 and 0.5, as a proportion (0.02 for ± 2 percentage points)</translation>
    </message>
    <message>
        <source>(ex. : 0.02)</source>
        <translation>(e.g. 0.02)</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur :</source>
        <translation>Error risk (α):</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur α, entre 0.0001 et 0.5 (0.05 pour 5 %)</source>
        <translation>Error risk α, between 0.0001 and 0.5 (0.05 for 5%)</translation>
    </message>
    <message>
        <source>(ex. : 0.05)</source>
        <translation>(e.g. 0.05)</translation>
    </message>
    <message>
        <source>Calculer</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>n =</source>
        <translation>n =</translation>
    </message>
    <message>
        <source> 2. Pour tester une proportion dans une population </source>
        <translation> 2. To test a proportion in a population </translation>
    </message>
    <message>
        <source>Proportion à tester :</source>
        <translation>Proportion to test:</translation>
    </message>
    <message>
        <source>Proportion à tester (hypothèse nulle), entre 0 et 1 (0.2 pour 20 %), différente de la proportion estimée</source>
        <translation>Proportion to test (null hypothesis), between 0 and 1 (0.2 for 20%), different from the expected proportion</translation>
    </message>
    <message>
        <source>Proportion estimée dans la population, entre 0 et 1 (0.1 pour 10 %), différente de la proportion à tester</source>
        <translation>Expected proportion in the population, between 0 and 1 (0.1 for 10%), different from the proportion to test</translation>
    </message>
    <message>
        <source>Puissance :</source>
        <translation>Power:</translation>
    </message>
    <message>
        <source>Puissance du test, entre 0.5 et 1 (0.9 pour 90 %)</source>
        <translation>Power of the test, between 0.5 and 1 (0.9 for 90%)</translation>
    </message>
    <message>
        <source>Test :</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>unilatéral</source>
        <translation>one-sided</translation>
    </message>
    <message>
        <source>bilatéral</source>
        <translation>two-sided</translation>
    </message>
    <message>
        <source> 3. Pour évaluer la différence d&apos;une proportion dans deux populations </source>
        <translation> 3. To estimate the difference of a proportion between two populations </translation>
    </message>
    <message>
        <source>Proportion estimée dans la première population :</source>
        <translation>Expected proportion in the first population:</translation>
    </message>
    <message>
        <source>Proportion entre 0 et 1 (0.3 pour 30 %)</source>
        <translation>Proportion between 0 and 1 (0.3 for 30%)</translation>
    </message>
    <message>
        <source>Précision absolue souhaitée sur la différence, entre 0 et 0.5 (0.02 pour ± 2 points de pourcentage)</source>
        <translation>Desired absolute precision of the difference, between 0 and 0.5 (0.02 for ± 2 percentage points)</translation>
    </message>
    <message>
        <source>Proportion estimée dans la seconde population :</source>
        <translation>Expected proportion in the second population:</translation>
    </message>
    <message>
        <source>Rapport de taille des pop. :</source>
        <translation>Ratio of population sizes:</translation>
    </message>
    <message>
        <source>Nombre de sujets de la population 2 pour un sujet de la population 1, de 1 à 10</source>
        <translation>Number of subjects of population 2 for one subject of population 1, from 1 to 10</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>or</translation>
    </message>
    <message>
        <source>Fixer la taille de la pop. 1 :</source>
        <translation>Fix the size of pop. 1:</translation>
    </message>
    <message>
        <source>Taille fixée de la population 1 : nombre entier entre 1 et 1 000 000 (ex. : 200)</source>
        <translation>Fixed size of population 1: a whole number between 1 and 1 000 000 (e.g. 200)</translation>
    </message>
    <message>
        <source>(pop. 1)</source>
        <translation>(pop. 1)</translation>
    </message>
    <message>
        <source>(pop. 2)</source>
        <translation>(pop. 2)</translation>
    </message>
    <message>
        <source> 4. Pour tester la différence d&apos;une proportion dans deux populations </source>
        <translation> 4. To test the difference of a proportion between two populations </translation>
    </message>
    <message>
        <source>Proportion entre 0 et 1 (0.3 pour 30 %), différente de celle de la première population</source>
        <translation>Proportion between 0 and 1 (0.3 for 30%), different from that of the first population</translation>
    </message>
    <message>
        <source>Méthode de calcul :</source>
        <translation>Calculation method:</translation>
    </message>
    <message>
        <source>Chi-square non corrigé</source>
        <translation>Uncorrected chi-square</translation>
    </message>
    <message>
        <source>Correction de Casagrande, Pike, and Smith</source>
        <translation>Casagrande, Pike and Smith correction</translation>
    </message>
    <message>
        <source>Correction de Lemeshow (arcsin formula)</source>
        <translation>Lemeshow correction (arcsine formula)</translation>
    </message>
    <message>
        <source>(dans chaque population)</source>
        <translation>(in each population)</translation>
    </message>
</context>
<context>
    <name>page131</name>
    <message>
        <source>Moyenne</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Taille de la population :</source>
        <translation>Population size:</translation>
    </message>
    <message>
        <source>Nombre d&apos;individus de la population : nombre entier, 0 si inconnu ou très grand (ex. : 5000)</source>
        <translation>Number of individuals in the population: a whole number, 0 if unknown or very large (e.g. 5000)</translation>
    </message>
    <message>
        <source>(estimation du nombre d&apos;individus dans la population, 0 si inconnue)</source>
        <translation>(estimated number of individuals in the population, 0 if unknown)</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source> 1. Pour évaluer une valeur numérique dans une population </source>
        <translation> 1. To estimate a numerical value in a population </translation>
    </message>
    <message>
        <source>Ecart-type estimé :</source>
        <translation>Expected standard deviation:</translation>
    </message>
    <message>
        <source>Écart-type estimé, positif, dans l&apos;unité de la mesure (ex. : 0.5)</source>
        <translation>Expected standard deviation, positive, in the unit of measurement (e.g. 0.5)</translation>
    </message>
    <message>
        <source>Précision souhaitée :</source>
        <translation>Desired precision:</translation>
    </message>
    <message>
        <source>Précision souhaitée, positive, dans l&apos;unité de la mesure (ex. : 0.1 ; 0 compte pour 0.00001)</source>
        <translation>Desired precision, positive, in the unit of measurement (e.g. 0.1; 0 counts as 0.00001)</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur :</source>
        <translation>Error risk (α):</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur α, entre 0.0001 et 0.5 (0.05 pour 5 %)</source>
        <translation>Error risk α, between 0.0001 and 0.5 (0.05 for 5%)</translation>
    </message>
    <message>
        <source>Calculer</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>n =</source>
        <translation>n =</translation>
    </message>
    <message>
        <source> 2. Pour tester une moyenne dans une population </source>
        <translation> 2. To test a mean in a population </translation>
    </message>
    <message>
        <source>Moyenne à tester :</source>
        <translation>Mean to test:</translation>
    </message>
    <message>
        <source>Moyenne à tester (hypothèse nulle), dans l&apos;unité de la mesure, différente de la moyenne estimée (ex. : 10)</source>
        <translation>Mean to test (null hypothesis), in the unit of measurement, different from the expected mean (e.g. 10)</translation>
    </message>
    <message>
        <source>Moyenne estimée :</source>
        <translation>Expected mean:</translation>
    </message>
    <message>
        <source>Moyenne estimée dans la population, dans l&apos;unité de la mesure, différente de la moyenne à tester (ex. : 11)</source>
        <translation>Expected mean in the population, in the unit of measurement, different from the mean to test (e.g. 11)</translation>
    </message>
    <message>
        <source>Puissance :</source>
        <translation>Power:</translation>
    </message>
    <message>
        <source>Puissance du test, entre 0.5 et 1 (0.9 pour 90 %)</source>
        <translation>Power of the test, between 0.5 and 1 (0.9 for 90%)</translation>
    </message>
    <message>
        <source>Test :</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>unilatéral</source>
        <translation>one-sided</translation>
    </message>
    <message>
        <source>bilatéral</source>
        <translation>two-sided</translation>
    </message>
    <message>
        <source> 3. Pour évaluer la différence d&apos;une moyenne dans deux populations </source>
        <translation> 3. To estimate the difference of a mean between two populations </translation>
    </message>
    <message>
        <source>Ecart-type estimé dans les deux populations :</source>
        <translation>Expected standard deviation in both populations:</translation>
    </message>
    <message>
        <source>Écart-type estimé, le même dans les deux populations, positif, dans l&apos;unité de la mesure (ex. : 1)</source>
        <translation>Expected standard deviation, the same in both populations, positive, in the unit of measurement (e.g. 1)</translation>
    </message>
    <message>
        <source>(dans chaque population)</source>
        <translation>(in each population)</translation>
    </message>
    <message>
        <source> 4. Pour tester la différence de moyennes dans deux populations </source>
        <translation> 4. To test the difference of means between two populations </translation>
    </message>
    <message>
        <source>Différence minimum à détecter :</source>
        <translation>Smallest difference to detect:</translation>
    </message>
    <message>
        <source>Différence minimum à détecter entre les deux moyennes, non nulle, dans l&apos;unité de la mesure (ex. : 1)</source>
        <translation>Smallest difference to detect between the two means, not zero, in the unit of measurement (e.g. 1)</translation>
    </message>
    <message>
        <source>Ecarts-type estimés dans les deux populations :</source>
        <translation>Expected standard deviations in the two populations:</translation>
    </message>
    <message>
        <source>Écart-type estimé dans la première population, positif, dans l&apos;unité de la mesure (ex. : 1)</source>
        <translation>Expected standard deviation in the first population, positive, in the unit of measurement (e.g. 1)</translation>
    </message>
    <message>
        <source>et</source>
        <translation>and</translation>
    </message>
    <message>
        <source>Écart-type estimé dans la seconde population, positif, dans l&apos;unité de la mesure (ex. : 1)</source>
        <translation>Expected standard deviation in the second population, positive, in the unit of measurement (e.g. 1)</translation>
    </message>
</context>
<context>
    <name>page132</name>
    <message>
        <source> Cas-témoins</source>
        <translation> Case-control</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source> 1. Pour évaluer un odd ratio   </source>
        <translation> 1. To estimate an odds ratio </translation>
    </message>
    <message>
        <source>Proportion estimée d&apos;exposition chez les cas :</source>
        <translation>Expected proportion exposed among cases:</translation>
    </message>
    <message>
        <source>Proportion estimée d&apos;exposition chez les cas, entre 0 et 1 (0.3 pour 30 %) ; 0 si inconnue : deux des trois paramètres suffisent</source>
        <translation>Expected proportion exposed among cases, between 0 and 1 (0.3 for 30%); 0 if unknown: two of the three parameters are enough</translation>
    </message>
    <message>
        <source>Proportion estimée d&apos;exposition chez les témoins :</source>
        <translation>Expected proportion exposed among controls:</translation>
    </message>
    <message>
        <source>Proportion estimée d&apos;exposition chez les témoins, entre 0 et 1 (0.2 pour 20 %) ; 0 si inconnue : deux des trois paramètres suffisent</source>
        <translation>Expected proportion exposed among controls, between 0 and 1 (0.2 for 20%); 0 if unknown: two of the three parameters are enough</translation>
    </message>
    <message>
        <source>Estimation de la valeur de l&apos;odd-ratio :</source>
        <translation>Expected odds ratio:</translation>
    </message>
    <message>
        <source>Valeur attendue de l&apos;odd-ratio, positive (ex. : 2) ; 0 si inconnu : deux des trois paramètres suffisent</source>
        <translation>Expected value of the odds ratio, positive (e.g. 2); 0 if unknown: two of the three parameters are enough</translation>
    </message>
    <message>
        <source>Vous n&apos;avez besoin d&apos;indiquer que deux des trois paramètres (indiquer 0 pour le paramètre inconnu).</source>
        <translation>You only need to give two of the three parameters (enter 0 for the unknown one).</translation>
    </message>
    <message>
        <source>Précision relative souhaitée pour l&apos;odd-ratio :</source>
        <translation>Desired relative precision of the odds ratio:</translation>
    </message>
    <message>
        <source>Précision relative en pourcentage, au moins 0 et moins de 100 (10 pour ± 10 % ; 0 compte pour 10)</source>
        <translation>Relative precision in percent, at least 0 and below 100 (10 for ± 10%; 0 counts as 10)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur :</source>
        <translation>Error risk (α):</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur α, entre 0.0001 et 0.5 (0.05 pour 5 %)</source>
        <translation>Error risk α, between 0.0001 and 0.5 (0.05 for 5%)</translation>
    </message>
    <message>
        <source>(par exemple, indiquer 0.05 pour un risque de se tromper égal à 5 %)</source>
        <translation>(for example, enter 0.05 for a 5% risk of being wrong)</translation>
    </message>
    <message>
        <source>Prendre </source>
        <translation>Take </translation>
    </message>
    <message>
        <source>Nombre de témoins pour un cas, de 1 à 10</source>
        <translation>Number of controls per case, from 1 to 10</translation>
    </message>
    <message>
        <source>témoin(s) pour 1 cas,    ou</source>
        <translation>control(s) per case,    or</translation>
    </message>
    <message>
        <source>Fixer le nombre de cas :</source>
        <translation>Fix the number of cases:</translation>
    </message>
    <message>
        <source>Nombre de cas fixé : nombre entier entre 1 et 1 000 000 (ex. : 100)</source>
        <translation>Fixed number of cases: a whole number between 1 and 1 000 000 (e.g. 100)</translation>
    </message>
    <message>
        <source>Calculer</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>n =</source>
        <translation>n =</translation>
    </message>
    <message>
        <source>(cas)</source>
        <translation>(cases)</translation>
    </message>
    <message>
        <source>(témoins)</source>
        <translation>(controls)</translation>
    </message>
    <message>
        <source> 2. Pour tester l&apos;effet de l&apos;exposition  </source>
        <translation> 2. To test the effect of the exposure </translation>
    </message>
    <message>
        <source>Puissance :</source>
        <translation>Power:</translation>
    </message>
    <message>
        <source>Puissance du test, entre 0.5 et 1 (0.9 pour 90 %)</source>
        <translation>Power of the test, between 0.5 and 1 (0.9 for 90%)</translation>
    </message>
    <message>
        <source>témoin(s) pour 1 cas, ou</source>
        <translation>control(s) per case, or</translation>
    </message>
</context>
<context>
    <name>page133</name>
    <message>
        <source> Cohortes</source>
        <translation> Cohort</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source> 1. Pour évaluer un risque relatif  </source>
        <translation> 1. To estimate a relative risk </translation>
    </message>
    <message>
        <source>Proportion estimée de positifs chez les exposés :</source>
        <translation>Expected proportion of positives among the exposed:</translation>
    </message>
    <message>
        <source>Proportion estimée de positifs chez les exposés, entre 0 et 1 (0.3 pour 30 %) ; 0 si inconnue : deux des trois paramètres suffisent</source>
        <translation>Expected proportion of positives among the exposed, between 0 and 1 (0.3 for 30%); 0 if unknown: two of the three parameters are enough</translation>
    </message>
    <message>
        <source>Proportion estimée de positifs chez les non-exposés :</source>
        <translation>Expected proportion of positives among the unexposed:</translation>
    </message>
    <message>
        <source>Proportion estimée de positifs chez les non-exposés, entre 0 et 1 (0.2 pour 20 %) ; 0 si inconnue : deux des trois paramètres suffisent</source>
        <translation>Expected proportion of positives among the unexposed, between 0 and 1 (0.2 for 20%); 0 if unknown: two of the three parameters are enough</translation>
    </message>
    <message>
        <source>Estimation de la valeur du risque relatif :</source>
        <translation>Expected relative risk:</translation>
    </message>
    <message>
        <source>Valeur attendue du risque relatif, positive (ex. : 2) ; 0 si inconnu : deux des trois paramètres suffisent</source>
        <translation>Expected value of the relative risk, positive (e.g. 2); 0 if unknown: two of the three parameters are enough</translation>
    </message>
    <message>
        <source>Vous n&apos;avez besoin d&apos;indiquer que deux des trois paramètres (entrer 0 pour le paramètre inconnu)</source>
        <translation>You only need to give two of the three parameters (enter 0 for the unknown one)</translation>
    </message>
    <message>
        <source>Précision relative souhaitée pour le risque relatif :</source>
        <translation>Desired relative precision of the relative risk:</translation>
    </message>
    <message>
        <source>Précision relative en pourcentage, au moins 0 et moins de 100 (10 pour ± 10 % ; 0 compte pour 10)</source>
        <translation>Relative precision in percent, at least 0 and below 100 (10 for ± 10%; 0 counts as 10)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur :</source>
        <translation>Error risk (α):</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur α, entre 0.0001 et 0.5 (0.05 pour 5 %)</source>
        <translation>Error risk α, between 0.0001 and 0.5 (0.05 for 5%)</translation>
    </message>
    <message>
        <source>(par exemple, indiquer 0.05 pour un risque de se tromper égal à 5 %)</source>
        <translation>(for example, enter 0.05 for a 5% risk of being wrong)</translation>
    </message>
    <message>
        <source>Prendre </source>
        <translation>Take </translation>
    </message>
    <message>
        <source>Nombre de non-exposés pour un exposé, de 1 à 10</source>
        <translation>Number of unexposed per exposed, from 1 to 10</translation>
    </message>
    <message>
        <source>non-exposé(s) pour 1 exposé,    ou</source>
        <translation>unexposed per exposed,    or</translation>
    </message>
    <message>
        <source>Fixer le nombre d&apos;exposés :</source>
        <translation>Fix the number of exposed:</translation>
    </message>
    <message>
        <source>Nombre d&apos;exposés fixé : nombre entier entre 1 et 1 000 000 (ex. : 100)</source>
        <translation>Fixed number of exposed: a whole number between 1 and 1 000 000 (e.g. 100)</translation>
    </message>
    <message>
        <source>Calculer</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>n =</source>
        <translation>n =</translation>
    </message>
    <message>
        <source>(exposés)</source>
        <translation>(exposed)</translation>
    </message>
    <message>
        <source>(non-exposés)</source>
        <translation>(unexposed)</translation>
    </message>
    <message>
        <source> 2. Pour tester l&apos;effet de l&apos;exposition sur la maladie </source>
        <translation> 2. To test the effect of the exposure on the disease </translation>
    </message>
    <message>
        <source>Puissance :</source>
        <translation>Power:</translation>
    </message>
    <message>
        <source>Puissance du test, entre 0.5 et 1 (0.9 pour 90 %)</source>
        <translation>Power of the test, between 0.5 and 1 (0.9 for 90%)</translation>
    </message>
    <message>
        <source>non-exposé(s) pour 1 exposé,   ou</source>
        <translation>unexposed per exposed,   or</translation>
    </message>
</context>
<context>
    <name>page134</name>
    <message>
        <source> Incidence</source>
        <translation> Incidence</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source> 1. Pour évaluer un taux d&apos;incidence dans une population </source>
        <translation> 1. To estimate an incidence rate in a population </translation>
    </message>
    <message>
        <source>Précision relative souhaitée :</source>
        <translation>Desired relative precision:</translation>
    </message>
    <message>
        <source>Précision relative souhaitée, entre 0 et 1, en fraction du taux (0.10 pour ± 10 %)</source>
        <translation>Desired relative precision, between 0 and 1, as a fraction of the rate (0.10 for ± 10%)</translation>
    </message>
    <message>
        <source>(ex. : 0.10)</source>
        <translation>(e.g. 0.10)</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur :</source>
        <translation>Error risk (α):</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur α, entre 0.0001 et 0.5 (0.05 pour 5 %)</source>
        <translation>Error risk α, between 0.0001 and 0.5 (0.05 for 5%)</translation>
    </message>
    <message>
        <source>(ex. : 0.05)</source>
        <translation>(e.g. 0.05)</translation>
    </message>
    <message>
        <source>Calculer</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>n =</source>
        <translation>n =</translation>
    </message>
    <message>
        <source> 2. Pour tester un taux d&apos;incidence dans une population </source>
        <translation> 2. To test an incidence rate in a population </translation>
    </message>
    <message>
        <source>Taux d&apos;incidence à tester :</source>
        <translation>Incidence rate to test:</translation>
    </message>
    <message>
        <source>Taux d&apos;incidence : nombre de nouveaux cas par sujet et par unité de temps, positif ou nul (ex. : 0.15 pour 15 cas pour 100 personnes-années) ; taux de l&apos;hypothèse nulle, différent du taux estimé</source>
        <translation>Incidence rate: new cases per subject and per unit of time, positive or zero (e.g. 0.15 for 15 cases per 100 person-years); the rate of the null hypothesis, different from the expected rate</translation>
    </message>
    <message>
        <source>Taux d&apos;incidence estimé :</source>
        <translation>Expected incidence rate:</translation>
    </message>
    <message>
        <source>Taux d&apos;incidence : nombre de nouveaux cas par sujet et par unité de temps, positif ou nul (ex. : 0.15 pour 15 cas pour 100 personnes-années) ; différent du taux à tester</source>
        <translation>Incidence rate: new cases per subject and per unit of time, positive or zero (e.g. 0.15 for 15 cases per 100 person-years); different from the rate to test</translation>
    </message>
    <message>
        <source>Puissance :</source>
        <translation>Power:</translation>
    </message>
    <message>
        <source>Puissance du test, entre 0.5 et 1 (0.9 pour 90 %)</source>
        <translation>Power of the test, between 0.5 and 1 (0.9 for 90%)</translation>
    </message>
    <message>
        <source>Test :</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>unilatéral</source>
        <translation>one-sided</translation>
    </message>
    <message>
        <source>bilatéral</source>
        <translation>two-sided</translation>
    </message>
    <message>
        <source> 3. Pour tester la différence d&apos;un taux d&apos;incidence dans deux populations </source>
        <translation> 3. To test the difference of an incidence rate between two populations </translation>
    </message>
    <message>
        <source>Taux d&apos;incidence dans la première population :</source>
        <translation>Incidence rate in the first population:</translation>
    </message>
    <message>
        <source>Taux d&apos;incidence : nombre de nouveaux cas par sujet et par unité de temps, positif ou nul (ex. : 0.15 pour 15 cas pour 100 personnes-années)</source>
        <translation>Incidence rate: new cases per subject and per unit of time, positive or zero (e.g. 0.15 for 15 cases per 100 person-years)</translation>
    </message>
    <message>
        <source>Taux d&apos;incidence dans la seconde population :</source>
        <translation>Incidence rate in the second population:</translation>
    </message>
    <message>
        <source>Taux d&apos;incidence : nombre de nouveaux cas par sujet et par unité de temps, positif ou nul (ex. : 0.15 pour 15 cas pour 100 personnes-années) ; différent du premier taux</source>
        <translation>Incidence rate: new cases per subject and per unit of time, positive or zero (e.g. 0.15 for 15 cases per 100 person-years); different from the first rate</translation>
    </message>
    <message>
        <source>(dans chaque population)</source>
        <translation>(in each population)</translation>
    </message>
    <message>
        <source> 4. Pour tester la différence d&apos;une incidence dans deux populations, en fixant la durée de l&apos;étude  </source>
        <translation> 4. To test the difference of an incidence between two populations, for a fixed study duration </translation>
    </message>
    <message>
        <source>Durée de l&apos;étude :</source>
        <translation>Study duration:</translation>
    </message>
    <message>
        <source>Durée de l&apos;étude, positive, dans l&apos;unité de temps des taux (ex. : 6 pour six ans si les taux sont annuels)</source>
        <translation>Study duration, positive, in the time unit of the rates (e.g. 6 for six years if the rates are yearly)</translation>
    </message>
</context>
<context>
    <name>page137</name>
    <message>
        <source>Chi-Square</source>
        <translation>Chi-Square</translation>
    </message>
    <message>
        <source>Comparaison d&apos;ensembles (attributs qualitatifs, effectifs par classe)</source>
        <translation>Comparison of sets (qualitative attributes, counts per class)</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Les classes représentent diffférentes valeurs nominales de la variable étudiée. Par exemple, exposé/non exposé (si la variable représente l&apos;exposition à un facteur de risque).</source>
        <translation>The classes are the different nominal values of the variable studied. For example, exposed/unexposed (if the variable is the exposure to a risk factor).</translation>
    </message>
    <message>
        <source>Classe 1</source>
        <translation>Class 1</translation>
    </message>
    <message>
        <source>Classe 2</source>
        <translation>Class 2</translation>
    </message>
    <message>
        <source>Ajoute la colonne Classe 3 au tableau</source>
        <translation>Adds the column Class 3 to the table</translation>
    </message>
    <message>
        <source>Classe 3</source>
        <translation>Class 3</translation>
    </message>
    <message>
        <source>Ajoute la colonne Classe 4 au tableau</source>
        <translation>Adds the column Class 4 to the table</translation>
    </message>
    <message>
        <source>Classe 4</source>
        <translation>Class 4</translation>
    </message>
    <message>
        <source>Ajoute la colonne Classe 5 au tableau</source>
        <translation>Adds the column Class 5 to the table</translation>
    </message>
    <message>
        <source>Classe 5</source>
        <translation>Class 5</translation>
    </message>
    <message>
        <source>Ajoute la colonne Classe 6 au tableau</source>
        <translation>Adds the column Class 6 to the table</translation>
    </message>
    <message>
        <source>Classe 6</source>
        <translation>Class 6</translation>
    </message>
    <message>
        <source>Set 1</source>
        <translation>Set 1</translation>
    </message>
    <message>
        <source>Set 2</source>
        <translation>Set 2</translation>
    </message>
    <message>
        <source>Ajoute la ligne Set 3 au tableau</source>
        <translation>Adds the row Set 3 to the table</translation>
    </message>
    <message>
        <source>Set 3</source>
        <translation>Set 3</translation>
    </message>
    <message>
        <source>Ajoute la ligne Set 4 au tableau</source>
        <translation>Adds the row Set 4 to the table</translation>
    </message>
    <message>
        <source>Set 4</source>
        <translation>Set 4</translation>
    </message>
    <message>
        <source>Ajoute la ligne Set 5 au tableau</source>
        <translation>Adds the row Set 5 to the table</translation>
    </message>
    <message>
        <source>Set 5</source>
        <translation>Set 5</translation>
    </message>
    <message>
        <source>Ajoute la ligne Set 6 au tableau</source>
        <translation>Adds the row Set 6 to the table</translation>
    </message>
    <message>
        <source>Set 6</source>
        <translation>Set 6</translation>
    </message>
    <message>
        <source>Effectif du Set 1 dans la Classe 1 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 1 in Class 1: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 2 dans la Classe 1 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 2 in Class 1: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 3 dans la Classe 1 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 3 in Class 1: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 4 dans la Classe 1 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 4 in Class 1: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 5 dans la Classe 1 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 5 in Class 1: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 6 dans la Classe 1 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 6 in Class 1: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 1 dans la Classe 2 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 1 in Class 2: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 2 dans la Classe 2 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 2 in Class 2: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 3 dans la Classe 2 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 3 in Class 2: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 4 dans la Classe 2 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 4 in Class 2: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 5 dans la Classe 2 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 5 in Class 2: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 6 dans la Classe 2 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 6 in Class 2: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 1 dans la Classe 3 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 1 in Class 3: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 2 dans la Classe 3 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 2 in Class 3: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 3 dans la Classe 3 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 3 in Class 3: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 4 dans la Classe 3 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 4 in Class 3: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 5 dans la Classe 3 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 5 in Class 3: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 6 dans la Classe 3 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 6 in Class 3: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 1 dans la Classe 4 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 1 in Class 4: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 2 dans la Classe 4 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 2 in Class 4: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 3 dans la Classe 4 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 3 in Class 4: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 4 dans la Classe 4 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 4 in Class 4: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 5 dans la Classe 4 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 5 in Class 4: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 6 dans la Classe 4 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 6 in Class 4: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 1 dans la Classe 5 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 1 in Class 5: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 2 dans la Classe 5 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 2 in Class 5: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 3 dans la Classe 5 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 3 in Class 5: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 4 dans la Classe 5 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 4 in Class 5: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 5 dans la Classe 5 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 5 in Class 5: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 6 dans la Classe 5 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 6 in Class 5: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 1 dans la Classe 6 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 1 in Class 6: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 2 dans la Classe 6 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 2 in Class 6: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 3 dans la Classe 6 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 3 in Class 6: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 4 dans la Classe 6 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 4 in Class 6: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 5 dans la Classe 6 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 5 in Class 6: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 6 dans la Classe 6 : nombre entier, non nul (ex. : 25)</source>
        <translation>Count of Set 6 in Class 6: a whole number, not zero (e.g. 25)</translation>
    </message>
    <message>
        <source>Les Set sont les différents sous-ensembles correspondant chacun à une valeur de la variable explicative (malade/non malade, classes d&apos;age...)</source>
        <translation>The sets are the different subsets, each matching one value of the explanatory variable (ill/not ill, age groups...)</translation>
    </message>
    <message>
        <source>Les valeurs à indiquer dans les cases sont les effectifs par Classe, pour chaque Set. Les effectifs ne doivent pas être nuls.</source>
        <translation>The values to enter in the cells are the counts per class, for each set. The counts must not be zero.</translation>
    </message>
    <message>
        <source>Calculer</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Chi-square :</source>
        <translation>Chi-square:</translation>
    </message>
    <message>
        <source>p-value :</source>
        <translation>p-value:</translation>
    </message>
    <message>
        <source>(degrés de liberté :</source>
        <translation>(degrees of freedom:</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Effectifs attendus</source>
        <translation>Expected counts</translation>
    </message>
    <message>
        <source>Effectifs attendus du Set 1, classe par classe (total du Set × total de la Classe / total général)</source>
        <translation>Expected counts of Set 1, class by class (Set total × Class total / grand total)</translation>
    </message>
    <message>
        <source>Effectifs attendus du Set 2, classe par classe (total du Set × total de la Classe / total général)</source>
        <translation>Expected counts of Set 2, class by class (Set total × Class total / grand total)</translation>
    </message>
    <message>
        <source>Effectifs attendus du Set 3, classe par classe (total du Set × total de la Classe / total général)</source>
        <translation>Expected counts of Set 3, class by class (Set total × Class total / grand total)</translation>
    </message>
    <message>
        <source>Effectifs attendus du Set 4, classe par classe (total du Set × total de la Classe / total général)</source>
        <translation>Expected counts of Set 4, class by class (Set total × Class total / grand total)</translation>
    </message>
    <message>
        <source>Effectifs attendus du Set 5, classe par classe (total du Set × total de la Classe / total général)</source>
        <translation>Expected counts of Set 5, class by class (Set total × Class total / grand total)</translation>
    </message>
    <message>
        <source>Effectifs attendus du Set 6, classe par classe (total du Set × total de la Classe / total général)</source>
        <translation>Expected counts of Set 6, class by class (Set total × Class total / grand total)</translation>
    </message>
    <message>
        <source>p-value exacte :</source>
        <translation>Exact p-value:</translation>
    </message>
    <message>
        <source>p-value exacte de Fisher, ou, pour un grand tableau, p-value de Monte Carlo ± son erreur type (B tirages)</source>
        <translation>Fisher&apos;s exact p-value or, for a large table, the Monte Carlo p-value ± its standard error (B replicates)</translation>
    </message>
    <message>
        <source>Règle de Cochran : au plus 20 % des effectifs attendus inférieurs à 5, aucun inférieur à 1</source>
        <translation>Cochran&apos;s rule: at most 20% of the expected counts below 5, none below 1</translation>
    </message>
</context>
<context>
    <name>page138</name>
    <message>
        <source>Intervalles de confiance</source>
        <translation>Confidence intervals</translation>
    </message>
    <message>
        <source>Taille de la population :</source>
        <translation>Population size:</translation>
    </message>
    <message>
        <source>Nombre d&apos;individus de la population : nombre entier, 0 si inconnu ou très grand (ex. : 5000)</source>
        <translation>Number of individuals in the population: a whole number, 0 if unknown or very large (e.g. 5000)</translation>
    </message>
    <message>
        <source>(estimation du nombre d&apos;individus, 0 si inconnu ou très grand)</source>
        <translation>(estimated number of individuals, 0 if unknown or very large)</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Type de mesure :</source>
        <translation>Type of measure:</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Proportion</translation>
    </message>
    <message>
        <source>Distribution :</source>
        <translation>Distribution:</translation>
    </message>
    <message>
        <source>Normale</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Uniforme</source>
        <translation>Uniform</translation>
    </message>
    <message>
        <source>Exponentielle</source>
        <translation>Exponential</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur choisi :</source>
        <translation>Chosen error risk (α):</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur α de l&apos;intervalle (0.05 pour un intervalle de confiance à 95 %)</source>
        <translation>Error risk α of the interval (0.05 for a 95% confidence interval)</translation>
    </message>
    <message>
        <source> Moyenne ou proportion </source>
        <translation> Mean or proportion </translation>
    </message>
    <message>
        <source>Valeur (moyenne ou proportion) :</source>
        <translation>Value (mean or proportion):</translation>
    </message>
    <message>
        <source>Moyenne observée, ou proportion observée entre 0 et 1 (0.3 pour 30 %)</source>
        <translation>Observed mean, or observed proportion between 0 and 1 (0.3 for 30%)</translation>
    </message>
    <message>
        <source>Ecart-type :</source>
        <translation>Standard deviation:</translation>
    </message>
    <message>
        <source>Écart-type observé (moyenne seulement), positif ou nul, dans l&apos;unité de la mesure (ex. : 1.5)</source>
        <translation>Observed standard deviation (means only), positive or zero, in the unit of measurement (e.g. 1.5)</translation>
    </message>
    <message>
        <source>Effectif de l&apos;échantillon :</source>
        <translation>Sample size:</translation>
    </message>
    <message>
        <source>Effectif de l&apos;échantillon : nombre entier, au moins 1 (ex. : 100)</source>
        <translation>Sample size: a whole number, at least 1 (e.g. 100)</translation>
    </message>
    <message>
        <source>Calculer</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Résultat : valeur ± marge d&apos;erreur : [borne inférieure - borne supérieure], au risque d&apos;erreur choisi (ex. : 0.30000 ± 0.08982 : [0.21018 - 0.38982])</source>
        <translation>Result: value ± margin of error: [lower bound - upper bound], at the chosen error risk (e.g. 0.30000 ± 0.08982: [0.21018 - 0.38982])</translation>
    </message>
    <message>
        <source> Différence de deux moyennes ou proportions </source>
        <translation> Difference of two means or proportions </translation>
    </message>
    <message>
        <source>Premier échantillon.      Valeur :</source>
        <translation>First sample.      Value:</translation>
    </message>
    <message>
        <source>Valeur du premier échantillon : moyenne observée, ou proportion entre 0 et 1 (0.3 pour 30 %)</source>
        <translation>Value of the first sample: observed mean, or proportion between 0 and 1 (0.3 for 30%)</translation>
    </message>
    <message>
        <source>Écart-type du premier échantillon (moyennes seulement), positif ou nul (ex. : 1.5)</source>
        <translation>Standard deviation of the first sample (means only), positive or zero (e.g. 1.5)</translation>
    </message>
    <message>
        <source>Effectif  :</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Effectif du premier échantillon : nombre entier, au moins 1 (ex. : 100)</source>
        <translation>Size of the first sample: a whole number, at least 1 (e.g. 100)</translation>
    </message>
    <message>
        <source>Deuxième échantillon.      Valeur :</source>
        <translation>Second sample.      Value:</translation>
    </message>
    <message>
        <source>Valeur du second échantillon : moyenne observée, ou proportion entre 0 et 1 (0.25 pour 25 %)</source>
        <translation>Value of the second sample: observed mean, or proportion between 0 and 1 (0.25 for 25%)</translation>
    </message>
    <message>
        <source>Écart-type du second échantillon (moyennes seulement), positif ou nul (ex. : 1.5)</source>
        <translation>Standard deviation of the second sample (means only), positive or zero (e.g. 1.5)</translation>
    </message>
    <message>
        <source>Effectif du second échantillon : nombre entier, au moins 1 (ex. : 100)</source>
        <translation>Size of the second sample: a whole number, at least 1 (e.g. 100)</translation>
    </message>
    <message>
        <source>Résultat : différence ± marge d&apos;erreur : [borne inférieure - borne supérieure], au risque d&apos;erreur choisi (ex. : 0.10000 ± 0.12000 : [0.00000 - 0.22000])</source>
        <translation>Result: difference ± margin of error: [lower bound - upper bound], at the chosen error risk (e.g. 0.10000 ± 0.12000: [0.00000 - 0.22000])</translation>
    </message>
    <message>
        <source>Méthode (proportion) :</source>
        <translation>Method (proportion):</translation>
    </message>
    <message>
        <source>Intervalle d&apos;une proportion : Normale (Wald), Wilson (score) ou Exacte (Clopper-Pearson), les deux dernières restant justes pour de petits effectifs et des proportions proches de 0 ou de 1</source>
        <translation>Interval of a proportion: Normal (Wald), Wilson (score) or Exact (Clopper-Pearson); the last two stay right with small counts and proportions near 0 or 1</translation>
    </message>
    <message>
        <source>Normale (Wald)</source>
        <translation>Normal (Wald)</translation>
    </message>
    <message>
        <source>Wilson (score)</source>
        <translation>Wilson (score)</translation>
    </message>
    <message>
        <source>Exacte (Clopper-Pearson)</source>
        <translation>Exact (Clopper-Pearson)</translation>
    </message>
    <message>
        <source>Méthode (moyenne) :</source>
        <translation>Method (mean):</translation>
    </message>
    <message>
        <source>Intervalle d&apos;une moyenne : Normale (z) ou Student (t à n - 1 degrés de liberté), plus juste pour de petits échantillons</source>
        <translation>Interval of a mean: Normal (z) or Student (t with n - 1 degrees of freedom), more accurate for small samples</translation>
    </message>
    <message>
        <source>Normale (z)</source>
        <translation>Normal (z)</translation>
    </message>
    <message>
        <source>Student (t, n - 1 ddl)</source>
        <translation>Student (t, n - 1 df)</translation>
    </message>
    <message>
        <source>Remarque sur la fiabilité de la méthode choisie</source>
        <translation>Remark on the reliability of the chosen method</translation>
    </message>
    <message>
        <source>Méthode (proportions) :</source>
        <translation>Method (proportions):</translation>
    </message>
    <message>
        <source>Intervalle d&apos;une différence de proportions : Normale (Wald) ou Newcombe (score hybride), plus juste pour de petits effectifs et des proportions proches de 0 ou de 1</source>
        <translation>Interval of a difference of proportions: Normal (Wald) or Newcombe (hybrid score), more accurate with small counts and proportions near 0 or 1</translation>
    </message>
    <message>
        <source>Newcombe (score hybride)</source>
        <translation>Newcombe (hybrid score)</translation>
    </message>
    <message>
        <source>Méthode (moyennes) :</source>
        <translation>Method (means):</translation>
    </message>
    <message>
        <source>Intervalle d&apos;une différence de moyennes : Normale (z) ou Welch (t de Student aux degrés de liberté de Welch-Satterthwaite), pour de petits échantillons aux écarts-types différents</source>
        <translation>Interval of a difference of means: Normal (z) or Welch (Student&apos;s t with the Welch-Satterthwaite degrees of freedom), for small samples with different standard deviations</translation>
    </message>
    <message>
        <source>Welch (t)</source>
        <translation>Welch (t)</translation>
    </message>
</context>
</TS>
