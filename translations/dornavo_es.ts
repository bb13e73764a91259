<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="fr_FR">
<context>
    <name>CalculatorSheet</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Formulaire %1 introuvable.</source>
        <translation>Formulario %1 no encontrado.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>À propos de Dornavo! ...</source>
        <translation>Acerca de Dornavo! ...</translation>
    </message>
    <message>
        <source>Langue du programme</source>
        <translation>Idioma del programa</translation>
    </message>
    <message>
        <source>Valeurs par défaut</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>Remet les valeurs de départ de la page affichée</source>
        <translation>Restablece los valores iniciales de la página mostrada</translation>
    </message>
    <message>
        <source>Le choix de la langue ne sera pas gardé au prochain démarrage : les réglages ne peuvent pas être écrits.</source>
        <translation>La elección del idioma no se conservará en el próximo inicio: no se pueden escribir los ajustes.</translation>
    </message>
    <message>
        <source>Résultat d&apos;un calcul précédent : il ne correspond pas aux valeurs affichées.</source>
        <translation>Resultado de un cálculo anterior: no corresponde a los valores mostrados.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source> Aide en ligne</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>Aide en ligne</source>
        <translation>Ayuda en línea</translation>
    </message>
</context>
<context>
    <name>LastCalculation</name>
    <message>
        <source>trop grand</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>ajusté : %1</source>
        <translation>ajustado: %1</translation>
    </message>
    <message>
        <source>(%1 grappes de %2)</source>
        <translation>(%1 conglomerados de %2)</translation>
    </message>
    <message>
        <source>attention : %1 dépasse la taille de la population (%2)</source>
        <translation>atención: %1 supera el tamaño de la población (%2)</translation>
    </message>
</context>
<context>
    <name>ScenarioMessages</name>
    <message>
        <source>la page « %1 » est inconnue</source>
        <translation>la página «%1» es desconocida</translation>
    </message>
    <message>
        <source>le groupe %1 est inconnu sur cette page</source>
        <translation>el grupo %1 no existe en esta página</translation>
    </message>
    <message>
        <source>le champ « %1 » est inconnu sur cette page</source>
        <translation>el campo «%1» no existe en esta página</translation>
    </message>
    <message>
        <source>« %1 » est masqué avec ces réglages</source>
        <translation>«%1» está oculto con estos ajustes</translation>
    </message>
    <message>
        <source>« %1 » est désactivé avec ces réglages</source>
        <translation>«%1» está desactivado con estos ajustes</translation>
    </message>
    <message>
        <source>« %1 » est un résultat, pas une entrée</source>
        <translation>«%1» es un resultado, no una entrada</translation>
    </message>
    <message>
        <source>« %1 » n&apos;accepte que des chiffres, pas « %2 »</source>
        <translation>«%1» solo admite cifras, no «%2»</translation>
    </message>
    <message>
        <source>« %1 » prend le numéro d&apos;un de ses %2 boutons, de 0 à %3, pas « %4 »</source>
        <translation>«%1» admite el número de uno de sus %2 botones, de 0 a %3, no «%4»</translation>
    </message>
    <message>
        <source>« %1 » est une case à cocher : 0 ou 1, pas « %2 »</source>
        <translation>«%1» es una casilla: 0 o 1, no «%2»</translation>
    </message>
    <message>
        <source>la liste « %1 » n&apos;a pas d&apos;élément « %2 »</source>
        <translation>la lista «%1» no tiene el elemento «%2»</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une entrée de ce groupe</source>
        <translation>«%1» no es una entrada de este grupo</translation>
    </message>
    <message>
        <source>les valeurs « %1 » ne se lisent pas</source>
        <translation>los valores «%1» no se pueden leer</translation>
    </message>
    <message>
        <source>« %1 » n&apos;a aucune valeur</source>
        <translation>«%1» no tiene ningún valor</translation>
    </message>
    <message>
        <source>la liste de « %1 » a une valeur vide : « %2 »</source>
        <translation>la lista de «%1» tiene un valor vacío: «%2»</translation>
    </message>
    <message>
        <source>une liste donne au plus %1 valeurs</source>
        <translation>una lista da como máximo %1 valores</translation>
    </message>
    <message>
        <source>la plage de « %1 » ne se lit pas : un nombre dans chaque case</source>
        <translation>el rango de «%1» no se puede leer: un número en cada casilla</translation>
    </message>
    <message>
        <source>le début de la plage est vide</source>
        <translation>el inicio del rango está vacío</translation>
    </message>
    <message>
        <source>le début de la plage n&apos;est pas un nombre : « %1 »</source>
        <translation>el inicio del rango no es un número: «%1»</translation>
    </message>
    <message>
        <source>la fin de la plage est vide</source>
        <translation>el final del rango está vacío</translation>
    </message>
    <message>
        <source>la fin de la plage n&apos;est pas un nombre : « %1 »</source>
        <translation>el final del rango no es un número: «%1»</translation>
    </message>
    <message>
        <source>le pas est vide</source>
        <translation>el paso está vacío</translation>
    </message>
    <message>
        <source>le pas n&apos;est pas un nombre : « %1 »</source>
        <translation>el paso no es un número: «%1»</translation>
    </message>
    <message>
        <source>une plage prend des nombres finis</source>
        <translation>un rango admite números finitos</translation>
    </message>
    <message>
        <source>le pas ne peut pas être nul</source>
        <translation>el paso no puede ser 0</translation>
    </message>
    <message>
        <source>pour aller de %1 à %2, le pas doit être négatif</source>
        <translation>para ir de %1 a %2, el paso debe ser negativo</translation>
    </message>
    <message>
        <source>pour aller de %1 à %2, le pas doit être positif</source>
        <translation>para ir de %1 a %2, el paso debe ser positivo</translation>
    </message>
    <message>
        <source>une plage donne au plus %1 valeurs</source>
        <translation>un rango da como máximo %1 valores</translation>
    </message>
    <message>
        <source>« %1 » prend des nombres entiers, pas %2</source>
        <translation>«%1» admite números enteros, no %2</translation>
    </message>
    <message>
        <source>un scénario fait varier une ou deux entrées</source>
        <translation>un escenario hace variar una o dos entradas</translation>
    </message>
    <message>
        <source>la même entrée, « %1 », est choisie deux fois</source>
        <translation>la misma entrada, «%1», está elegida dos veces</translation>
    </message>
    <message>
        <source>un scénario a au plus %1 points</source>
        <translation>un escenario tiene como máximo %1 puntos</translation>
    </message>
    <message>
        <source>on ne peut pas résoudre pour « %1 » : c&apos;est un choix ou un effectif, pas une grandeur continue</source>
        <translation>no se puede resolver para «%1»: es una opción o un tamaño, no una magnitud continua</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un effectif de ce groupe</source>
        <translation>«%1» no es un tamaño de este grupo</translation>
    </message>
    <message>
        <source>une cible ajustée demande un ajustement</source>
        <translation>un objetivo ajustado requiere un ajuste</translation>
    </message>
    <message>
        <source>« %1 » est à l&apos;absence d&apos;effet (la valeur de « %2 ») : donnez-lui une valeur au-dessus ou au-dessous, du côté où chercher</source>
        <translation>«%1» está en la ausencia de efecto (el valor de «%2»): dele un valor por encima o por debajo, del lado donde buscar</translation>
    </message>
    <message>
        <source>« %1 » est à l&apos;absence d&apos;effet (%2) : donnez-lui une valeur au-dessus ou au-dessous, du côté où chercher</source>
        <translation>«%1» está en la ausencia de efecto (%2): dele un valor por encima o por debajo, del lado donde buscar</translation>
    </message>
    <message>
        <source>le calcul refuse cette demande</source>
        <translation>el cálculo rechaza esta solicitud</translation>
    </message>
    <message>
        <source>l&apos;effet de plan doit valoir au moins 1</source>
        <translation>el efecto de diseño debe valer al menos 1</translation>
    </message>
    <message>
        <source>la taille des grappes doit valoir au moins 1</source>
        <translation>el tamaño de los conglomerados debe valer al menos 1</translation>
    </message>
    <message>
        <source>la corrélation intra-grappe doit être comprise entre 0 et 1</source>
        <translation>la correlación intraconglomerado debe estar entre 0 y 1</translation>
    </message>
    <message>
        <source>Pas de solution : la cible %1 = %2 est hors d&apos;atteinte (%3 = %4 donne %1 = %5 ; %3 = %6 donne %1 = %7).</source>
        <translation>Sin solución: el objetivo %1 = %2 está fuera de alcance (%3 = %4 da %1 = %5; %3 = %6 da %1 = %7).</translation>
    </message>
    <message>
        <source>Pas de solution : %1 ne varie pas dans un seul sens avec %2 (%2 = %3 donne %1 = %4 ; %2 = %5 donne %1 = %6 ; %2 = %7 donne %1 = %8).</source>
        <translation>Sin solución: %1 no varía en un solo sentido con %2 (%2 = %3 da %1 = %4; %2 = %5 da %1 = %6; %2 = %7 da %1 = %8).</translation>
    </message>
    <message>
        <source>Pas de solution : le calcul s&apos;arrête à %1 = %2 : %3</source>
        <translation>Sin solución: el cálculo se detiene en %1 = %2: %3</translation>
    </message>
    <message>
        <source>Pas de solution : le calcul s&apos;arrête à %1 = %2.</source>
        <translation>Sin solución: el cálculo se detiene en %1 = %2.</translation>
    </message>
    <message>
        <source>la non-réponse doit valoir au moins 0</source>
        <translation>la no respuesta debe ser al menos 0</translation>
    </message>
    <message>
        <source>l&apos;effet de plan doit valoir au plus 100</source>
        <translation>el efecto de diseño debe ser como máximo 100</translation>
    </message>
    <message>
        <source>la taille des grappes doit valoir au plus 10000</source>
        <translation>el tamaño de los conglomerados debe ser como máximo 10000</translation>
    </message>
    <message>
        <source>l&apos;effet de plan des grappes, 1 + (taille - 1) × corrélation, doit valoir au plus 100</source>
        <translation>el efecto de diseño de los conglomerados, 1 + (tamaño - 1) × correlación, debe ser como máximo 100</translation>
    </message>
    <message>
        <source>la non-réponse doit valoir au plus 0.95</source>
        <translation>la no respuesta debe ser como máximo 0.95</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>À propos de Dornavo!</source>
        <translation>Acerca de Dornavo!</translation>
    </message>
    <message>
        <source>Dornavo! version&#xa0;2.0 (22 mai 2021)</source>
        <translation>Dornavo! versión&#xa0;2.0 (22 de mayo de 2021)</translation>
    </message>
</context>
<context>
    <name>closing</name>
    <message>
        <source>Merci d&apos;avoir utilisé Dornavo!</source>
        <translation>Gracias por usar Dornavo!</translation>
    </message>
    <message>
        <source>Dornavo! version&#xa0;2.0</source>
        <translation>Dornavo! versión&#xa0;2.0</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>dornavo::app::AdjustmentDialog</name>
    <message>
        <source>Ajustement : %1</source>
        <translation>Ajuste: %1</translation>
    </message>
    <message>
        <source>Appli&amp;quer</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <source>Annu&amp;ler</source>
        <translation>Cance&amp;lar</translation>
    </message>
</context>
<context>
    <name>dornavo::app::AdjustmentFields</name>
    <message>
        <source>&amp;Ajustement de l&apos;enquête</source>
        <translation>&amp;Ajuste de la encuesta</translation>
    </message>
    <message>
        <source>Effet de pla&amp;n :</source>
        <translation>Efecto de dise&amp;ño:</translation>
    </message>
    <message>
        <source>Ta&amp;ille des grappes :</source>
        <translation>Tamaño de los conglo&amp;merados:</translation>
    </message>
    <message>
        <source>corrélation intra-grappe :</source>
        <translation>correlación intraconglomerado:</translation>
    </message>
    <message>
        <source>Non-réponse atten&amp;due :</source>
        <translation>No respuesta espera&amp;da:</translation>
    </message>
    <message>
        <source>l&apos;effet de plan n&apos;est pas un nombre</source>
        <translation>el efecto de diseño no es un número</translation>
    </message>
    <message>
        <source>la taille des grappes n&apos;est pas un nombre</source>
        <translation>el tamaño de los conglomerados no es un número</translation>
    </message>
    <message>
        <source>la corrélation intra-grappe n&apos;est pas un nombre</source>
        <translation>la correlación intraconglomerado no es un número</translation>
    </message>
    <message>
        <source>la non-réponse n&apos;est pas un nombre</source>
        <translation>la no respuesta no es un número</translation>
    </message>
    <message>
        <source>Aucun ajustement : les effectifs de la page.</source>
        <translation>Sin ajuste: los tamaños de la página.</translation>
    </message>
    <message>
        <source>Ajustement refusé : %1</source>
        <translation>Ajuste rechazado: %1</translation>
    </message>
    <message>
        <source>Effet de plan %1, non-réponse %2 : %3</source>
        <translation>Efecto de diseño %1, no respuesta %2: %3</translation>
    </message>
</context>
<context>
    <name>dornavo::app::ExactCheckLine</name>
    <message>
        <source>le test binomial exact</source>
        <translation>la prueba binomial exacta</translation>
    </message>
    <message>
        <source>le test exact de Poisson</source>
        <translation>la prueba exacta de Poisson</translation>
    </message>
    <message>
        <source>le test exact de Fisher</source>
        <translation>la prueba exacta de Fisher</translation>
    </message>
    <message>
        <source>le test exact conditionnel de deux taux</source>
        <translation>la prueba exacta condicional de dos tasas</translation>
    </message>
    <message>
        <source>le test t de Student</source>
        <translation>la prueba t de Student</translation>
    </message>
    <message>
        <source>l&apos;estimation à ±d de la proportion</source>
        <translation>la estimación a ±d de la proporción</translation>
    </message>
    <message>
        <source>Puissance</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Risque réel de première espèce</source>
        <translation>Riesgo real de error de tipo I</translation>
    </message>
    <message>
        <source>Puissance du test exact de Fisher</source>
        <translation>Potencia de la prueba exacta de Fisher</translation>
    </message>
    <message>
        <source>Risque réel de première espèce du test exact de Fisher</source>
        <translation>Riesgo real de error de tipo I de la prueba exacta de Fisher</translation>
    </message>
    <message>
        <source>Puissance du test du chi-deux de Pearson</source>
        <translation>Potencia de la prueba de chi cuadrado de Pearson</translation>
    </message>
    <message>
        <source>Risque réel de première espèce du test du chi-deux de Pearson</source>
        <translation>Riesgo real de error de tipo I de la prueba de chi cuadrado de Pearson</translation>
    </message>
    <message>
        <source>Probabilité que l&apos;estimation tombe à ±d de la proportion</source>
        <translation>Probabilidad de que la estimación caiga a ±d de la proporción</translation>
    </message>
    <message>
        <source>Couverture réelle de l&apos;intervalle de Wald</source>
        <translation>Cobertura real del intervalo de Wald</translation>
    </message>
    <message>
        <source>Vérification exacte : l&apos;estimation tombe à ±d de la proportion avec une probabilité de %1 à ces effectifs</source>
        <translation>Verificación exacta: la estimación cae a ±d de la proporción con una probabilidad de %1 con estos tamaños</translation>
    </message>
    <message>
        <source>Vérification exacte : l&apos;estimation tombe à ±d de la proportion avec une probabilité de %1 à cet effectif</source>
        <translation>Verificación exacta: la estimación cae a ±d de la proporción con una probabilidad de %1 con este tamaño</translation>
    </message>
    <message>
        <source>Vérification exacte : %1 a une puissance de %2 à ces effectifs</source>
        <translation>Verificación exacta: %1 tiene una potencia de %2 con estos tamaños</translation>
    </message>
    <message>
        <source>Vérification exacte : %1 a une puissance de %2 à cet effectif</source>
        <translation>Verificación exacta: %1 tiene una potencia de %2 con este tamaño</translation>
    </message>
    <message>
        <source> ; aucun effectif jusqu&apos;à %1 n&apos;atteint %2.</source>
        <translation>; ningún tamaño hasta %1 alcanza %2.</translation>
    </message>
    <message>
        <source> ; %1 atteignent %2.</source>
        <translation>; %1 alcanzan %2.</translation>
    </message>
    <message>
        <source> et </source>
        <translation> y </translation>
    </message>
    <message>
        <source> ; %1 atteint %2.</source>
        <translation>; %1 alcanza %2.</translation>
    </message>
    <message>
        <source>Test jugé : %1.</source>
        <translation>Prueba evaluada: %1.</translation>
    </message>
    <message>
        <source>Au-delà des effectifs énumérés : approximation normale, d&apos;erreur au plus %1.</source>
        <translation>Más allá de los tamaños enumerados: aproximación normal, con un error de %1 como máximo.</translation>
    </message>
    <message>
        <source>Calculé avec la loi de Student non centrale.</source>
        <translation>Calculado con la distribución t de Student no central.</translation>
    </message>
    <message>
        <source>le test exact du taux sur le suivi de n événements</source>
        <translation>la prueba exacta de la tasa sobre el seguimiento de n eventos</translation>
    </message>
    <message>
        <source>le test exact de deux taux sur le suivi de n événements chacun</source>
        <translation>la prueba exacta de dos tasas sobre el seguimiento de n eventos cada una</translation>
    </message>
    <message>
        <source>%1 cas</source>
        <comment>one</comment>
        <translation>%1 caso</translation>
    </message>
    <message>
        <source>%1 cas</source>
        <translation>%1 casos</translation>
    </message>
    <message>
        <source>%1 témoin</source>
        <translation>%1 control</translation>
    </message>
    <message>
        <source>%1 témoins</source>
        <translation>%1 controles</translation>
    </message>
    <message>
        <source>%1 exposé</source>
        <translation>%1 expuesto</translation>
    </message>
    <message>
        <source>%1 exposés</source>
        <translation>%1 expuestos</translation>
    </message>
    <message>
        <source>%1 non-exposé</source>
        <translation>%1 no expuesto</translation>
    </message>
    <message>
        <source>%1 non-exposés</source>
        <translation>%1 no expuestos</translation>
    </message>
    <message>
        <source>%1 événement</source>
        <translation>%1 evento</translation>
    </message>
    <message>
        <source>%1 événements</source>
        <translation>%1 eventos</translation>
    </message>
    <message>
        <source>%1 événement par population</source>
        <translation>%1 evento por población</translation>
    </message>
    <message>
        <source>%1 événements par population</source>
        <translation>%1 eventos por población</translation>
    </message>
    <message>
        <source>%1 sujet par population</source>
        <translation>%1 sujeto por población</translation>
    </message>
    <message>
        <source>%1 sujets par population</source>
        <translation>%1 sujetos por población</translation>
    </message>
    <message>
        <source>%1 sujet</source>
        <translation>%1 sujeto</translation>
    </message>
    <message>
        <source>%1 sujets</source>
        <translation>%1 sujetos</translation>
    </message>
    <message>
        <source>Calculé exactement, le n de la page comptant des événements : chaque sujet suivi jusqu&apos;à son événement, le suivi total de n événements suit une loi gamma.</source>
        <translation>Calculado exactamente, contando la n de la página eventos: cada sujeto seguido hasta su evento, el seguimiento total de n eventos sigue una distribución gamma.</translation>
    </message>
    <message>
        <source>Calculé par énumération exacte, les sujets entrant régulièrement pendant la durée de l&apos;étude et suivis jusqu&apos;à sa fin : les nombres d&apos;événements attendus sur leurs temps de suivi attendus.</source>
        <translation>Calculado por enumeración exacta, con los sujetos entrando de forma regular durante la duración del estudio y seguidos hasta su final: los números de eventos esperados sobre sus tiempos de seguimiento esperados.</translation>
    </message>
    <message>
        <source>Calculé par énumération exacte de tous les résultats possibles de l&apos;étude.</source>
        <translation>Calculado por enumeración exacta de todos los resultados posibles del estudio.</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Promesse : %1, tenue à 0.005 près.</source>
        <translation>Objetivo: %1, cumplido con una tolerancia de 0.005.</translation>
    </message>
    <message>
        <source>L&apos;effectif qui tient la promesse est le plus petit à partir duquel elle tient aussi pour les effectifs qui suivent (la valeur exacte monte en dents de scie).</source>
        <translation>El tamaño que cumple el objetivo es el menor a partir del cual se cumple también para los tamaños siguientes (el valor exacto sube en dientes de sierra).</translation>
    </message>
    <message>
        <source>Promesse non tenue</source>
        <translation>Objetivo no cumplido</translation>
    </message>
</context>
<context>
    <name>dornavo::app::FileSaving</name>
    <message>
        <source>Le fichier %1 existe déjà. Voulez-vous le remplacer ?</source>
        <translation>El archivo %1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>le dossier %1 n&apos;existe pas</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>ce nom est celui d&apos;un dossier</source>
        <translation>ese nombre es el de una carpeta</translation>
    </message>
    <message>
        <source>le dossier %1 n&apos;accepte pas d&apos;écriture</source>
        <translation>la carpeta %1 no admite escritura</translation>
    </message>
    <message>
        <source>le fichier est protégé en écriture</source>
        <translation>el archivo está protegido contra escritura</translation>
    </message>
    <message>
        <source>l&apos;écriture a échoué (disque plein, ou fichier trop grand)</source>
        <translation>la escritura ha fallado (disco lleno o archivo demasiado grande)</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être enregistré : %2.</source>
        <translation>No se ha podido guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>Le fichier déjà présent est resté tel quel.</source>
        <translation>El archivo que ya existía no ha cambiado.</translation>
    </message>
    <message>
        <source>Enregistré dans %1</source>
        <translation>Guardado en %1</translation>
    </message>
</context>
<context>
    <name>dornavo::app::LastCalculationBar</name>
    <message>
        <source>Calcul refusé ; résultat précédent :</source>
        <translation>Cálculo rechazado; resultado anterior:</translation>
    </message>
    <message>
        <source>Ce résultat ne correspond pas aux valeurs affichées.</source>
        <translation>Este resultado no corresponde a los valores mostrados.</translation>
    </message>
    <message>
        <source>Scé&amp;narios…</source>
        <translation>Esce&amp;narios…</translation>
    </message>
    <message>
        <source>Co&amp;pier</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>Dernier calcul : aucun pour l&apos;instant.</source>
        <translation>Último cálculo: ninguno por ahora.</translation>
    </message>
    <message>
        <source>&amp;Rapport…</source>
        <translation>&amp;Informe…</translation>
    </message>
    <message>
        <source>A&amp;justement…</source>
        <translation>A&amp;juste…</translation>
    </message>
</context>
<context>
    <name>dornavo::app::ReportDialog</name>
    <message>
        <source>Rapport de calcul</source>
        <translation>Informe de cálculo</translation>
    </message>
    <message>
        <source>Imprimer le rapport</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Enregistrer le rapport en PDF</source>
        <translation>Guardar el informe en PDF</translation>
    </message>
    <message>
        <source>Documents PDF (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Enregistrer le rapport en HTML</source>
        <translation>Guardar el informe en HTML</translation>
    </message>
    <message>
        <source>Pages HTML (*.html *.htm)</source>
        <translation>Páginas HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>Ce calcul n&apos;a pas de résultat : il n&apos;y a rien à mettre dans un rapport. Corrigez les données et calculez de nouveau.</source>
        <translation>Este cálculo no tiene resultado: no hay nada que poner en un informe. Corrija los datos y calcule de nuevo.</translation>
    </message>
    <message>
        <source>rapport-page%1-groupe%2</source>
        <translation>informe-pagina%1-grupo%2</translation>
    </message>
    <message>
        <source>&amp;Imprimer…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Enregistrer en &amp;PDF…</source>
        <translation>Guardar en &amp;PDF…</translation>
    </message>
    <message>
        <source>Enregistrer en &amp;HTML…</source>
        <translation>Guardar en &amp;HTML…</translation>
    </message>
    <message>
        <source>&amp;Copier</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>C&amp;errar</translation>
    </message>
</context>
<context>
    <name>dornavo::app::ScenarioChart</name>
    <message>
        <source>Placez le pointeur sur une courbe pour lire ses valeurs.</source>
        <translation>Sitúe el puntero sobre una curva para leer sus valores.</translation>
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
        <translation>&amp;Rango:</translation>
    </message>
    <message>
        <source>&amp;Liste :</source>
        <translation>&amp;Lista:</translation>
    </message>
    <message>
        <source>Copier le &amp;tableau</source>
        <translation>Copiar la &amp;tabla</translation>
    </message>
    <message>
        <source>E&amp;xporter CSV…</source>
        <translation>E&amp;xportar CSV…</translation>
    </message>
    <message>
        <source>Enregistrer le &amp;graphique…</source>
        <translation>Guardar el &amp;gráfico…</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Scénarios : %1</source>
        <translation>Escenarios: %1</translation>
    </message>
    <message>
        <source>(aucune)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>valeurs séparées par « ; »</source>
        <translation>valores separados por «;»</translation>
    </message>
    <message>
        <source>Listes : valeurs séparées par « ; », décimales avec une virgule ou un point (0,3 ; 0,35).</source>
        <translation>Listas: valores separados por «;», decimales con coma o punto (0,3; 0,35).</translation>
    </message>
    <message>
        <source>« %1 » : %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Entrée à faire varier :</source>
        <translation>&amp;Entrada que varía:</translation>
    </message>
    <message>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <source>à</source>
        <translation>a</translation>
    </message>
    <message>
        <source>par pas de</source>
        <translation>con paso de</translation>
    </message>
    <message>
        <source>&amp;Seconde entrée (une courbe par valeur) :</source>
        <translation>&amp;Segunda entrada (una curva por valor):</translation>
    </message>
    <message>
        <source>&amp;Valeurs :</source>
        <translation>&amp;Valores:</translation>
    </message>
    <message>
        <source>&amp;Résultat du graphique :</source>
        <translation>Res&amp;ultado del gráfico:</translation>
    </message>
    <message>
        <source>Résoudre</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Réso&amp;udre</source>
        <translation>Res&amp;olver</translation>
    </message>
    <message>
        <source>Entrée à &amp;chercher :</source>
        <translation>Entrada a &amp;buscar:</translation>
    </message>
    <message>
        <source>pour que</source>
        <translation>para que</translation>
    </message>
    <message>
        <source>vaille (ci&amp;ble) :</source>
        <translation>valga (ob&amp;jetivo):</translation>
    </message>
    <message>
        <source>%1 ajusté</source>
        <translation>%1 ajustado</translation>
    </message>
    <message>
        <source>La cible doit être un nombre.</source>
        <translation>El objetivo debe ser un número.</translation>
    </message>
    <message>
        <source>Résolution refusée : %1</source>
        <translation>Resolución rechazada: %1</translation>
    </message>
    <message>
        <source>(arrêté)</source>
        <translation>(detenido)</translation>
    </message>
    <message>
        <source>%1 = %2 donne %3 = %4 (cible %5).</source>
        <translation>%1 = %2 da %3 = %4 (objetivo %5).</translation>
    </message>
    <message>
        <source>Scénario refusé : %1</source>
        <translation>Escenario rechazado: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, dont %n arrêté(s) par un contrôle de la page</source>
        <translation>
            <numerusform>, %n detenido por una comprobación de la página</numerusform>
            <numerusform>, %n detenidos por una comprobación de la página</numerusform>
        </translation>
    </message>
    <message>
        <source>Exporter CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Fichiers CSV (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Image PNG (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Dessin SVG (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>Enregistrer le graphique</source>
        <translation>Guardar el gráfico</translation>
    </message>
    <message>
        <source>scenarios</source>
        <translation>escenarios</translation>
    </message>
    <message>
        <source>graphique-scenarios</source>
        <translation>grafico-escenarios</translation>
    </message>
</context>
<context>
    <name>dornavo::app::ScenarioTableModel</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>%1 ajusté</source>
        <translation>%1 ajustado</translation>
    </message>
</context>
<context>
    <name>page130</name>
    <message>
        <source>Proportion (pourcentage)</source>
        <translation>Proporción (porcentaje)</translation>
    </message>
    <message>
        <source>Taille de la population :</source>
        <translation>Tamaño de la población:</translation>
    </message>
    <message>
        <source>Nombre d&apos;individus de la population : nombre entier, 0 si inconnu ou très grand (ex. : 5000)</source>
        <translation>Número de individuos de la población: número entero, 0 si es desconocido o muy grande (p. ej.: 5000)</translation>
    </message>
    <message>
        <source>(estimation du nombre d&apos;individus, 0 si inconnu ou très grand)</source>
        <translation>(número estimado de individuos, 0 si es desconocido o muy grande)</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source> 1. Pour évaluer une proportion dans une population </source>
        <translation> 1. Para estimar una proporción en una población </translation>
    </message>
    <message>
        <source>Proportion estimée :</source>
        <translation>Proporción esperada:</translation>
    </message>
    <message>
        <source>Proportion attendue dans la population, entre 0 et 1 (0.3 pour 30 %)</source>
        <translation>Proporción esperada en la población, entre 0 y 1 (0.3 para 30 %)</translation>
    </message>
    <message>
        <source>(ex. : 0.2)</source>
        <translation>(p. ej.: 0.2)</translation>
    </message>
    <message>
        <source>Précision souhaitée :</source>
        <translation>Precisión deseada:</translation>
    </message>
    <message>
        <source>Précision absolue souhaitée, entre 0 et 0.5, en proportion (0.02 pour ± 2 points de pourcentage)</source>
        <translation>Precisión absoluta deseada, entre 0 y 0.5, como proporción (0.02 para ± 2 puntos porcentuales)</translation>
    </message>
    <message>
        <source>(ex. : 0.02)</source>
        <translation>(p. ej.: 0.02)</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur :</source>
        <translation>Riesgo de error:</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur α, entre 0.0001 et 0.5 (0.05 pour 5 %)</source>
        <translation>Riesgo de error α, entre 0.0001 y 0.5 (0.05 para 5 %)</translation>
    </message>
    <message>
        <source>(ex. : 0.05)</source>
        <translation>(p. ej.: 0.05)</translation>
    </message>
    <message>
        <source>Calculer</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>n =</source>
        <translation>n =</translation>
    </message>
    <message>
        <source> 2. Pour tester une proportion dans une population </source>
        <translation> 2. Para probar una proporción en una población </translation>
    </message>
    <message>
        <source>Proportion à tester :</source>
        <translation>Proporción a probar:</translation>
    </message>
    <message>
        <source>Proportion à tester (hypothèse nulle), entre 0 et 1 (0.2 pour 20 %), différente de la proportion estimée</source>
        <translation>Proporción a probar (hipótesis nula), entre 0 y 1 (0.2 para 20 %), distinta de la proporción esperada</translation>
    </message>
    <message>
        <source>Proportion estimée dans la population, entre 0 et 1 (0.1 pour 10 %), différente de la proportion à tester</source>
        <translation>Proporción esperada en la población, entre 0 y 1 (0.1 para 10 %), distinta de la proporción a probar</translation>
    </message>
    <message>
        <source>Puissance :</source>
        <translation>Potencia:</translation>
    </message>
    <message>
        <source>Puissance du test, entre 0.5 et 1 (0.9 pour 90 %)</source>
        <translation>Potencia de la prueba, entre 0.5 y 1 (0.9 para 90 %)</translation>
    </message>
    <message>
        <source>Test :</source>
        <translation>Prueba:</translation>
    </message>
    <message>
        <source>unilatéral</source>
        <translation>unilateral</translation>
    </message>
    <message>
        <source>bilatéral</source>
        <translation>bilateral</translation>
    </message>
    <message>
        <source> 3. Pour évaluer la différence d&apos;une proportion dans deux populations </source>
        <translation> 3. Para estimar la diferencia de una proporción entre dos poblaciones </translation>
    </message>
    <message>
        <source>Proportion estimée dans la première population :</source>
        <translation>Proporción esperada en la primera población:</translation>
    </message>
    <message>
        <source>Proportion entre 0 et 1 (0.3 pour 30 %)</source>
        <translation>Proporción entre 0 y 1 (0.3 para 30 %)</translation>
    </message>
    <message>
        <source>Précision absolue souhaitée sur la différence, entre 0 et 0.5 (0.02 pour ± 2 points de pourcentage)</source>
        <translation>Precisión absoluta deseada para la diferencia, entre 0 y 0.5 (0.02 para ± 2 puntos porcentuales)</translation>
    </message>
    <message>
        <source>Proportion estimée dans la seconde population :</source>
        <translation>Proporción esperada en la segunda población:</translation>
    </message>
    <message>
        <source>Rapport de taille des pop. :</source>
        <translation>Razón de tamaños de las pobl.:</translation>
    </message>
    <message>
        <source>Nombre de sujets de la population 2 pour un sujet de la population 1, de 1 à 10</source>
        <translation>Número de sujetos de la población 2 por cada sujeto de la población 1, de 1 a 10</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Fixer la taille de la pop. 1 :</source>
        <translation>Fijar el tamaño de la pobl. 1:</translation>
    </message>
    <message>
        <source>Taille fixée de la population 1 : nombre entier entre 1 et 1 000 000 (ex. : 200)</source>
        <translation>Tamaño fijado de la población 1: número entero entre 1 y 1 000 000 (p. ej.: 200)</translation>
    </message>
    <message>
        <source>(pop. 1)</source>
        <translation>(pobl. 1)</translation>
    </message>
    <message>
        <source>(pop. 2)</source>
        <translation>(pobl. 2)</translation>
    </message>
    <message>
        <source> 4. Pour tester la différence d&apos;une proportion dans deux populations </source>
        <translation> 4. Para probar la diferencia de una proporción entre dos poblaciones </translation>
    </message>
    <message>
        <source>Proportion entre 0 et 1 (0.3 pour 30 %), différente de celle de la première population</source>
        <translation>Proporción entre 0 y 1 (0.3 para 30 %), distinta de la de la primera población</translation>
    </message>
    <message>
        <source>Méthode de calcul :</source>
        <translation>Método de cálculo:</translation>
    </message>
    <message>
        <source>Chi-square non corrigé</source>
        <translation>Chi cuadrado sin corrección</translation>
    </message>
    <message>
        <source>Correction de Casagrande, Pike, and Smith</source>
        <translation>Corrección de Casagrande, Pike y Smith</translation>
    </message>
    <message>
        <source>Correction de Lemeshow (arcsin formula)</source>
        <translation>Corrección de Lemeshow (fórmula arcoseno)</translation>
    </message>
    <message>
        <source>(dans chaque population)</source>
        <translation>(en cada población)</translation>
    </message>
</context>
<context>
    <name>page131</name>
    <message>
        <source>Moyenne</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Taille de la population :</source>
        <translation>Tamaño de la población:</translation>
    </message>
    <message>
        <source>Nombre d&apos;individus de la population : nombre entier, 0 si inconnu ou très grand (ex. : 5000)</source>
        <translation>Número de individuos de la población: número entero, 0 si es desconocido o muy grande (p. ej.: 5000)</translation>
    </message>
    <message>
        <source>(estimation du nombre d&apos;individus dans la population, 0 si inconnue)</source>
        <translation>(número estimado de individuos en la población, 0 si es desconocido)</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source> 1. Pour évaluer une valeur numérique dans une population </source>
        <translation> 1. Para estimar un valor numérico en una población </translation>
    </message>
    <message>
        <source>Ecart-type estimé :</source>
        <translation>Desviación estándar esperada:</translation>
    </message>
    <message>
        <source>Écart-type estimé, positif, dans l&apos;unité de la mesure (ex. : 0.5)</source>
        <translation>Desviación estándar esperada, positiva, en la unidad de medida (p. ej.: 0.5)</translation>
    </message>
    <message>
        <source>Précision souhaitée :</source>
        <translation>Precisión deseada:</translation>
    </message>
    <message>
        <source>Précision souhaitée, positive, dans l&apos;unité de la mesure (ex. : 0.1 ; 0 compte pour 0.00001)</source>
        <translation>Precisión deseada, positiva, en la unidad de medida (p. ej.: 0.1; 0 cuenta como 0.00001)</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur :</source>
        <translation>Riesgo de error:</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur α, entre 0.0001 et 0.5 (0.05 pour 5 %)</source>
        <translation>Riesgo de error α, entre 0.0001 y 0.5 (0.05 para 5 %)</translation>
    </message>
    <message>
        <source>Calculer</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>n =</source>
        <translation>n =</translation>
    </message>
    <message>
        <source> 2. Pour tester une moyenne dans une population </source>
        <translation> 2. Para probar una media en una población </translation>
    </message>
    <message>
        <source>Moyenne à tester :</source>
        <translation>Media a probar:</translation>
    </message>
    <message>
        <source>Moyenne à tester (hypothèse nulle), dans l&apos;unité de la mesure, différente de la moyenne estimée (ex. : 10)</source>
        <translation>Media a probar (hipótesis nula), en la unidad de medida, distinta de la media esperada (p. ej.: 10)</translation>
    </message>
    <message>
        <source>Moyenne estimée :</source>
        <translation>Media esperada:</translation>
    </message>
    <message>
        <source>Moyenne estimée dans la population, dans l&apos;unité de la mesure, différente de la moyenne à tester (ex. : 11)</source>
        <translation>Media esperada en la población, en la unidad de medida, distinta de la media a probar (p. ej.: 11)</translation>
    </message>
    <message>
        <source>Puissance :</source>
        <translation>Potencia:</translation>
    </message>
    <message>
        <source>Puissance du test, entre 0.5 et 1 (0.9 pour 90 %)</source>
        <translation>Potencia de la prueba, entre 0.5 y 1 (0.9 para 90 %)</translation>
    </message>
    <message>
        <source>Test :</source>
        <translation>Prueba:</translation>
    </message>
    <message>
        <source>unilatéral</source>
        <translation>unilateral</translation>
    </message>
    <message>
        <source>bilatéral</source>
        <translation>bilateral</translation>
    </message>
    <message>
        <source> 3. Pour évaluer la différence d&apos;une moyenne dans deux populations </source>
        <translation> 3. Para estimar la diferencia de una media entre dos poblaciones </translation>
    </message>
    <message>
        <source>Ecart-type estimé dans les deux populations :</source>
        <translation>Desviación estándar esperada en las dos poblaciones:</translation>
    </message>
    <message>
        <source>Écart-type estimé, le même dans les deux populations, positif, dans l&apos;unité de la mesure (ex. : 1)</source>
        <translation>Desviación estándar esperada, la misma en las dos poblaciones, positiva, en la unidad de medida (p. ej.: 1)</translation>
    </message>
    <message>
        <source>(dans chaque population)</source>
        <translation>(en cada población)</translation>
    </message>
    <message>
        <source> 4. Pour tester la différence de moyennes dans deux populations </source>
        <translation> 4. Para probar la diferencia de medias entre dos poblaciones </translation>
    </message>
    <message>
        <source>Différence minimum à détecter :</source>
        <translation>Diferencia mínima a detectar:</translation>
    </message>
    <message>
        <source>Différence minimum à détecter entre les deux moyennes, non nulle, dans l&apos;unité de la mesure (ex. : 1)</source>
        <translation>Diferencia mínima a detectar entre las dos medias, no nula, en la unidad de medida (p. ej.: 1)</translation>
    </message>
    <message>
        <source>Ecarts-type estimés dans les deux populations :</source>
        <translation>Desviaciones estándar esperadas en las dos poblaciones:</translation>
    </message>
    <message>
        <source>Écart-type estimé dans la première population, positif, dans l&apos;unité de la mesure (ex. : 1)</source>
        <translation>Desviación estándar esperada en la primera población, positiva, en la unidad de medida (p. ej.: 1)</translation>
    </message>
    <message>
        <source>et</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Écart-type estimé dans la seconde population, positif, dans l&apos;unité de la mesure (ex. : 1)</source>
        <translation>Desviación estándar esperada en la segunda población, positiva, en la unidad de medida (p. ej.: 1)</translation>
    </message>
</context>
<context>
    <name>page132</name>
    <message>
        <source> Cas-témoins</source>
        <translation> Casos y controles</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source> 1. Pour évaluer un odd ratio   </source>
        <translation> 1. Para estimar un odds ratio </translation>
    </message>
    <message>
        <source>Proportion estimée d&apos;exposition chez les cas :</source>
        <translation>Proporción esperada de exposición en los casos:</translation>
    </message>
    <message>
        <source>Proportion estimée d&apos;exposition chez les cas, entre 0 et 1 (0.3 pour 30 %) ; 0 si inconnue : deux des trois paramètres suffisent</source>
        <translation>Proporción esperada de exposición en los casos, entre 0 y 1 (0.3 para 30 %); 0 si es desconocida: bastan dos de los tres parámetros</translation>
    </message>
    <message>
        <source>Proportion estimée d&apos;exposition chez les témoins :</source>
        <translation>Proporción esperada de exposición en los controles:</translation>
    </message>
    <message>
        <source>Proportion estimée d&apos;exposition chez les témoins, entre 0 et 1 (0.2 pour 20 %) ; 0 si inconnue : deux des trois paramètres suffisent</source>
        <translation>Proporción esperada de exposición en los controles, entre 0 y 1 (0.2 para 20 %); 0 si es desconocida: bastan dos de los tres parámetros</translation>
    </message>
    <message>
        <source>Estimation de la valeur de l&apos;odd-ratio :</source>
        <translation>Valor esperado del odds ratio:</translation>
    </message>
    <message>
        <source>Valeur attendue de l&apos;odd-ratio, positive (ex. : 2) ; 0 si inconnu : deux des trois paramètres suffisent</source>
        <translation>Valor esperado del odds ratio, positivo (p. ej.: 2); 0 si es desconocido: bastan dos de los tres parámetros</translation>
    </message>
    <message>
        <source>Vous n&apos;avez besoin d&apos;indiquer que deux des trois paramètres (indiquer 0 pour le paramètre inconnu).</source>
        <translation>Basta con indicar dos de los tres parámetros (indique 0 para el parámetro desconocido).</translation>
    </message>
    <message>
        <source>Précision relative souhaitée pour l&apos;odd-ratio :</source>
        <translation>Precisión relativa deseada para el odds ratio:</translation>
    </message>
    <message>
        <source>Précision relative en pourcentage, au moins 0 et moins de 100 (10 pour ± 10 % ; 0 compte pour 10)</source>
        <translation>Precisión relativa en porcentaje, al menos 0 y menos de 100 (10 para ± 10 %; 0 cuenta como 10)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur :</source>
        <translation>Riesgo de error:</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur α, entre 0.0001 et 0.5 (0.05 pour 5 %)</source>
        <translation>Riesgo de error α, entre 0.0001 y 0.5 (0.05 para 5 %)</translation>
    </message>
    <message>
        <source>(par exemple, indiquer 0.05 pour un risque de se tromper égal à 5 %)</source>
        <translation>(por ejemplo, indique 0.05 para un riesgo de equivocarse del 5 %)</translation>
    </message>
    <message>
        <source>Prendre </source>
        <translation>Tomar </translation>
    </message>
    <message>
        <source>Nombre de témoins pour un cas, de 1 à 10</source>
        <translation>Número de controles por caso, de 1 a 10</translation>
    </message>
    <message>
        <source>témoin(s) pour 1 cas,    ou</source>
        <translation>control(es) por 1 caso,    o</translation>
    </message>
    <message>
        <source>Fixer le nombre de cas :</source>
        <translation>Fijar el número de casos:</translation>
    </message>
    <message>
        <source>Nombre de cas fixé : nombre entier entre 1 et 1 000 000 (ex. : 100)</source>
        <translation>Número de casos fijado: número entero entre 1 y 1 000 000 (p. ej.: 100)</translation>
    </message>
    <message>
        <source>Calculer</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>n =</source>
        <translation>n =</translation>
    </message>
    <message>
        <source>(cas)</source>
        <translation>(casos)</translation>
    </message>
    <message>
        <source>(témoins)</source>
        <translation>(controles)</translation>
    </message>
    <message>
        <source> 2. Pour tester l&apos;effet de l&apos;exposition  </source>
        <translation> 2. Para probar el efecto de la exposición </translation>
    </message>
    <message>
        <source>Puissance :</source>
        <translation>Potencia:</translation>
    </message>
    <message>
        <source>Puissance du test, entre 0.5 et 1 (0.9 pour 90 %)</source>
        <translation>Potencia de la prueba, entre 0.5 y 1 (0.9 para 90 %)</translation>
    </message>
    <message>
        <source>témoin(s) pour 1 cas, ou</source>
        <translation>control(es) por 1 caso, o</translation>
    </message>
</context>
<context>
    <name>page133</name>
    <message>
        <source> Cohortes</source>
        <translation> Cohortes</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source> 1. Pour évaluer un risque relatif  </source>
        <translation> 1. Para estimar un riesgo relativo </translation>
    </message>
    <message>
        <source>Proportion estimée de positifs chez les exposés :</source>
        <translation>Proporción esperada de positivos en los expuestos:</translation>
    </message>
    <message>
        <source>Proportion estimée de positifs chez les exposés, entre 0 et 1 (0.3 pour 30 %) ; 0 si inconnue : deux des trois paramètres suffisent</source>
        <translation>Proporción esperada de positivos en los expuestos, entre 0 y 1 (0.3 para 30 %); 0 si es desconocida: bastan dos de los tres parámetros</translation>
    </message>
    <message>
        <source>Proportion estimée de positifs chez les non-exposés :</source>
        <translation>Proporción esperada de positivos en los no expuestos:</translation>
    </message>
    <message>
        <source>Proportion estimée de positifs chez les non-exposés, entre 0 et 1 (0.2 pour 20 %) ; 0 si inconnue : deux des trois paramètres suffisent</source>
        <translation>Proporción esperada de positivos en los no expuestos, entre 0 y 1 (0.2 para 20 %); 0 si es desconocida: bastan dos de los tres parámetros</translation>
    </message>
    <message>
        <source>Estimation de la valeur du risque relatif :</source>
        <translation>Valor esperado del riesgo relativo:</translation>
    </message>
    <message>
        <source>Valeur attendue du risque relatif, positive (ex. : 2) ; 0 si inconnu : deux des trois paramètres suffisent</source>
        <translation>Valor esperado del riesgo relativo, positivo (p. ej.: 2); 0 si es desconocido: bastan dos de los tres parámetros</translation>
    </message>
    <message>
        <source>Vous n&apos;avez besoin d&apos;indiquer que deux des trois paramètres (entrer 0 pour le paramètre inconnu)</source>
        <translation>Basta con indicar dos de los tres parámetros (introduzca 0 para el parámetro desconocido)</translation>
    </message>
    <message>
        <source>Précision relative souhaitée pour le risque relatif :</source>
        <translation>Precisión relativa deseada para el riesgo relativo:</translation>
    </message>
    <message>
        <source>Précision relative en pourcentage, au moins 0 et moins de 100 (10 pour ± 10 % ; 0 compte pour 10)</source>
        <translation>Precisión relativa en porcentaje, al menos 0 y menos de 100 (10 para ± 10 %; 0 cuenta como 10)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur :</source>
        <translation>Riesgo de error:</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur α, entre 0.0001 et 0.5 (0.05 pour 5 %)</source>
        <translation>Riesgo de error α, entre 0.0001 y 0.5 (0.05 para 5 %)</translation>
    </message>
    <message>
        <source>(par exemple, indiquer 0.05 pour un risque de se tromper égal à 5 %)</source>
        <translation>(por ejemplo, indique 0.05 para un riesgo de equivocarse del 5 %)</translation>
    </message>
    <message>
        <source>Prendre </source>
        <translation>Tomar </translation>
    </message>
    <message>
        <source>Nombre de non-exposés pour un exposé, de 1 à 10</source>
        <translation>Número de no expuestos por expuesto, de 1 a 10</translation>
    </message>
    <message>
        <source>non-exposé(s) pour 1 exposé,    ou</source>
        <translation>no expuesto(s) por 1 expuesto,    o</translation>
    </message>
    <message>
        <source>Fixer le nombre d&apos;exposés :</source>
        <translation>Fijar el número de expuestos:</translation>
    </message>
    <message>
        <source>Nombre d&apos;exposés fixé : nombre entier entre 1 et 1 000 000 (ex. : 100)</source>
        <translation>Número de expuestos fijado: número entero entre 1 y 1 000 000 (p. ej.: 100)</translation>
    </message>
    <message>
        <source>Calculer</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>n =</source>
        <translation>n =</translation>
    </message>
    <message>
        <source>(exposés)</source>
        <translation>(expuestos)</translation>
    </message>
    <message>
        <source>(non-exposés)</source>
        <translation>(no expuestos)</translation>
    </message>
    <message>
        <source> 2. Pour tester l&apos;effet de l&apos;exposition sur la maladie </source>
        <translation> 2. Para probar el efecto de la exposición sobre la enfermedad </translation>
    </message>
    <message>
        <source>Puissance :</source>
        <translation>Potencia:</translation>
    </message>
    <message>
        <source>Puissance du test, entre 0.5 et 1 (0.9 pour 90 %)</source>
        <translation>Potencia de la prueba, entre 0.5 y 1 (0.9 para 90 %)</translation>
    </message>
    <message>
        <source>non-exposé(s) pour 1 exposé,   ou</source>
        <translation>no expuesto(s) por 1 expuesto,   o</translation>
    </message>
</context>
<context>
    <name>page134</name>
    <message>
        <source> Incidence</source>
        <translation> Incidencia</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source> 1. Pour évaluer un taux d&apos;incidence dans une population </source>
        <translation> 1. Para estimar una tasa de incidencia en una población </translation>
    </message>
    <message>
        <source>Précision relative souhaitée :</source>
        <translation>Precisión relativa deseada:</translation>
    </message>
    <message>
        <source>Précision relative souhaitée, entre 0 et 1, en fraction du taux (0.10 pour ± 10 %)</source>
        <translation>Precisión relativa deseada, entre 0 y 1, como fracción de la tasa (0.10 para ± 10 %)</translation>
    </message>
    <message>
        <source>(ex. : 0.10)</source>
        <translation>(p. ej.: 0.10)</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur :</source>
        <translation>Riesgo de error:</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur α, entre 0.0001 et 0.5 (0.05 pour 5 %)</source>
        <translation>Riesgo de error α, entre 0.0001 y 0.5 (0.05 para 5 %)</translation>
    </message>
    <message>
        <source>(ex. : 0.05)</source>
        <translation>(p. ej.: 0.05)</translation>
    </message>
    <message>
        <source>Calculer</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>n =</source>
        <translation>n =</translation>
    </message>
    <message>
        <source> 2. Pour tester un taux d&apos;incidence dans une population </source>
        <translation> 2. Para probar una tasa de incidencia en una población </translation>
    </message>
    <message>
        <source>Taux d&apos;incidence à tester :</source>
        <translation>Tasa de incidencia a probar:</translation>
    </message>
    <message>
        <source>Taux d&apos;incidence : nombre de nouveaux cas par sujet et par unité de temps, positif ou nul (ex. : 0.15 pour 15 cas pour 100 personnes-années) ; taux de l&apos;hypothèse nulle, différent du taux estimé</source>
        <translation>Tasa de incidencia: número de casos nuevos por sujeto y por unidad de tiempo, positiva o nula (p. ej.: 0.15 para 15 casos por 100 personas-año); tasa de la hipótesis nula, distinta de la tasa esperada</translation>
    </message>
    <message>
        <source>Taux d&apos;incidence estimé :</source>
        <translation>Tasa de incidencia esperada:</translation>
    </message>
    <message>
        <source>Taux d&apos;incidence : nombre de nouveaux cas par sujet et par unité de temps, positif ou nul (ex. : 0.15 pour 15 cas pour 100 personnes-années) ; différent du taux à tester</source>
        <translation>Tasa de incidencia: número de casos nuevos por sujeto y por unidad de tiempo, positiva o nula (p. ej.: 0.15 para 15 casos por 100 personas-año); distinta de la tasa a probar</translation>
    </message>
    <message>
        <source>Puissance :</source>
        <translation>Potencia:</translation>
    </message>
    <message>
        <source>Puissance du test, entre 0.5 et 1 (0.9 pour 90 %)</source>
        <translation>Potencia de la prueba, entre 0.5 y 1 (0.9 para 90 %)</translation>
    </message>
    <message>
        <source>Test :</source>
        <translation>Prueba:</translation>
    </message>
    <message>
        <source>unilatéral</source>
        <translation>unilateral</translation>
    </message>
    <message>
        <source>bilatéral</source>
        <translation>bilateral</translation>
    </message>
    <message>
        <source> 3. Pour tester la différence d&apos;un taux d&apos;incidence dans deux populations </source>
        <translation> 3. Para probar la diferencia de una tasa de incidencia entre dos poblaciones </translation>
    </message>
    <message>
        <source>Taux d&apos;incidence dans la première population :</source>
        <translation>Tasa de incidencia en la primera población:</translation>
    </message>
    <message>
        <source>Taux d&apos;incidence : nombre de nouveaux cas par sujet et par unité de temps, positif ou nul (ex. : 0.15 pour 15 cas pour 100 personnes-années)</source>
        <translation>Tasa de incidencia: número de casos nuevos por sujeto y por unidad de tiempo, positiva o nula (p. ej.: 0.15 para 15 casos por 100 personas-año)</translation>
    </message>
    <message>
        <source>Taux d&apos;incidence dans la seconde population :</source>
        <translation>Tasa de incidencia en la segunda población:</translation>
    </message>
    <message>
        <source>Taux d&apos;incidence : nombre de nouveaux cas par sujet et par unité de temps, positif ou nul (ex. : 0.15 pour 15 cas pour 100 personnes-années) ; différent du premier taux</source>
        <translation>Tasa de incidencia: número de casos nuevos por sujeto y por unidad de tiempo, positiva o nula (p. ej.: 0.15 para 15 casos por 100 personas-año); distinta de la primera tasa</translation>
    </message>
    <message>
        <source>(dans chaque population)</source>
        <translation>(en cada población)</translation>
    </message>
    <message>
        <source> 4. Pour tester la différence d&apos;une incidence dans deux populations, en fixant la durée de l&apos;étude  </source>
        <translation> 4. Para probar la diferencia de una incidencia entre dos poblaciones, fijando la duración del estudio </translation>
    </message>
    <message>
        <source>Durée de l&apos;étude :</source>
        <translation>Duración del estudio:</translation>
    </message>
    <message>
        <source>Durée de l&apos;étude, positive, dans l&apos;unité de temps des taux (ex. : 6 pour six ans si les taux sont annuels)</source>
        <translation>Duración del estudio, positiva, en la unidad de tiempo de las tasas (p. ej.: 6 para seis años si las tasas son anuales)</translation>
    </message>
</context>
<context>
    <name>page137</name>
    <message>
        <source>Chi-Square</source>
        <translation>Chi cuadrado</translation>
    </message>
    <message>
        <source>Comparaison d&apos;ensembles (attributs qualitatifs, effectifs par classe)</source>
        <translation>Comparación de conjuntos (atributos cualitativos, efectivos por clase)</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Les classes représentent diffférentes valeurs nominales de la variable étudiée. Par exemple, exposé/non exposé (si la variable représente l&apos;exposition à un facteur de risque).</source>
        <translation>Las clases representan los distintos valores nominales de la variable estudiada. Por ejemplo, expuesto/no expuesto (si la variable representa la exposición a un factor de riesgo).</translation>
    </message>
    <message>
        <source>Classe 1</source>
        <translation>Clase 1</translation>
    </message>
    <message>
        <source>Classe 2</source>
        <translation>Clase 2</translation>
    </message>
    <message>
        <source>Ajoute la colonne Classe 3 au tableau</source>
        <translation>Añade la columna Clase 3 a la tabla</translation>
    </message>
    <message>
        <source>Classe 3</source>
        <translation>Clase 3</translation>
    </message>
    <message>
        <source>Ajoute la colonne Classe 4 au tableau</source>
        <translation>Añade la columna Clase 4 a la tabla</translation>
    </message>
    <message>
        <source>Classe 4</source>
        <translation>Clase 4</translation>
    </message>
    <message>
        <source>Ajoute la colonne Classe 5 au tableau</source>
        <translation>Añade la columna Clase 5 a la tabla</translation>
    </message>
    <message>
        <source>Classe 5</source>
        <translation>Clase 5</translation>
    </message>
    <message>
        <source>Ajoute la colonne Classe 6 au tableau</source>
        <translation>Añade la columna Clase 6 a la tabla</translation>
    </message>
    <message>
        <source>Classe 6</source>
        <translation>Clase 6</translation>
    </message>
    <message>
        <source>Set 1</source>
        <translation>Conjunto 1</translation>
    </message>
    <message>
        <source>Set 2</source>
        <translation>Conjunto 2</translation>
    </message>
    <message>
        <source>Ajoute la ligne Set 3 au tableau</source>
        <translation>Añade la fila Conjunto 3 a la tabla</translation>
    </message>
    <message>
        <source>Set 3</source>
        <translation>Conjunto 3</translation>
    </message>
    <message>
        <source>Ajoute la ligne Set 4 au tableau</source>
        <translation>Añade la fila Conjunto 4 a la tabla</translation>
    </message>
    <message>
        <source>Set 4</source>
        <translation>Conjunto 4</translation>
    </message>
    <message>
        <source>Ajoute la ligne Set 5 au tableau</source>
        <translation>Añade la fila Conjunto 5 a la tabla</translation>
    </message>
    <message>
        <source>Set 5</source>
        <translation>Conjunto 5</translation>
    </message>
    <message>
        <source>Ajoute la ligne Set 6 au tableau</source>
        <translation>Añade la fila Conjunto 6 a la tabla</translation>
    </message>
    <message>
        <source>Set 6</source>
        <translation>Conjunto 6</translation>
    </message>
    <message>
        <source>Effectif du Set 1 dans la Classe 1 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 1 en la Clase 1: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 2 dans la Classe 1 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 2 en la Clase 1: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 3 dans la Classe 1 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 3 en la Clase 1: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 4 dans la Classe 1 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 4 en la Clase 1: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 5 dans la Classe 1 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 5 en la Clase 1: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 6 dans la Classe 1 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 6 en la Clase 1: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 1 dans la Classe 2 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 1 en la Clase 2: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 2 dans la Classe 2 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 2 en la Clase 2: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 3 dans la Classe 2 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 3 en la Clase 2: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 4 dans la Classe 2 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 4 en la Clase 2: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 5 dans la Classe 2 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 5 en la Clase 2: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 6 dans la Classe 2 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 6 en la Clase 2: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 1 dans la Classe 3 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 1 en la Clase 3: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 2 dans la Classe 3 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 2 en la Clase 3: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 3 dans la Classe 3 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 3 en la Clase 3: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 4 dans la Classe 3 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 4 en la Clase 3: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 5 dans la Classe 3 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 5 en la Clase 3: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 6 dans la Classe 3 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 6 en la Clase 3: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 1 dans la Classe 4 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 1 en la Clase 4: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 2 dans la Classe 4 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 2 en la Clase 4: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 3 dans la Classe 4 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 3 en la Clase 4: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 4 dans la Classe 4 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 4 en la Clase 4: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 5 dans la Classe 4 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 5 en la Clase 4: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 6 dans la Classe 4 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 6 en la Clase 4: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 1 dans la Classe 5 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 1 en la Clase 5: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 2 dans la Classe 5 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 2 en la Clase 5: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 3 dans la Classe 5 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 3 en la Clase 5: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 4 dans la Classe 5 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 4 en la Clase 5: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 5 dans la Classe 5 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 5 en la Clase 5: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 6 dans la Classe 5 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 6 en la Clase 5: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 1 dans la Classe 6 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 1 en la Clase 6: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 2 dans la Classe 6 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 2 en la Clase 6: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 3 dans la Classe 6 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 3 en la Clase 6: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 4 dans la Classe 6 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 4 en la Clase 6: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 5 dans la Classe 6 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 5 en la Clase 6: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Effectif du Set 6 dans la Classe 6 : nombre entier, non nul (ex. : 25)</source>
        <translation>Efectivo del Conjunto 6 en la Clase 6: número entero, no nulo (p. ej.: 25)</translation>
    </message>
    <message>
        <source>Les Set sont les différents sous-ensembles correspondant chacun à une valeur de la variable explicative (malade/non malade, classes d&apos;age...)</source>
        <translation>Los conjuntos son los distintos subconjuntos, cada uno correspondiente a un valor de la variable explicativa (enfermo/no enfermo, grupos de edad...)</translation>
    </message>
    <message>
        <source>Les valeurs à indiquer dans les cases sont les effectifs par Classe, pour chaque Set. Les effectifs ne doivent pas être nuls.</source>
        <translation>Los valores que se indican en las casillas son los efectivos por clase, para cada conjunto. Los efectivos no deben ser nulos.</translation>
    </message>
    <message>
        <source>Calculer</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Chi-square :</source>
        <translation>Chi cuadrado:</translation>
    </message>
    <message>
        <source>p-value :</source>
        <translation>Valor p:</translation>
    </message>
    <message>
        <source>(degrés de liberté :</source>
        <translation>(grados de libertad:</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Effectifs attendus</source>
        <translation>Efectivos esperados</translation>
    </message>
    <message>
        <source>Effectifs attendus du Set 1, classe par classe (total du Set × total de la Classe / total général)</source>
        <translation>Efectivos esperados del Conjunto 1, clase por clase (total del Conjunto × total de la Clase / total general)</translation>
    </message>
    <message>
        <source>Effectifs attendus du Set 2, classe par classe (total du Set × total de la Classe / total général)</source>
        <translation>Efectivos esperados del Conjunto 2, clase por clase (total del Conjunto × total de la Clase / total general)</translation>
    </message>
    <message>
        <source>Effectifs attendus du Set 3, classe par classe (total du Set × total de la Classe / total général)</source>
        <translation>Efectivos esperados del Conjunto 3, clase por clase (total del Conjunto × total de la Clase / total general)</translation>
    </message>
    <message>
        <source>Effectifs attendus du Set 4, classe par classe (total du Set × total de la Classe / total général)</source>
        <translation>Efectivos esperados del Conjunto 4, clase por clase (total del Conjunto × total de la Clase / total general)</translation>
    </message>
    <message>
        <source>Effectifs attendus du Set 5, classe par classe (total du Set × total de la Classe / total général)</source>
        <translation>Efectivos esperados del Conjunto 5, clase por clase (total del Conjunto × total de la Clase / total general)</translation>
    </message>
    <message>
        <source>Effectifs attendus du Set 6, classe par classe (total du Set × total de la Classe / total général)</source>
        <translation>Efectivos esperados del Conjunto 6, clase por clase (total del Conjunto × total de la Clase / total general)</translation>
    </message>
    <message>
        <source>p-value exacte :</source>
        <translation>Valor p exacto:</translation>
    </message>
    <message>
        <source>p-value exacte de Fisher, ou, pour un grand tableau, p-value de Monte Carlo ± son erreur type (B tirages)</source>
        <translation>Valor p exacto de Fisher o, para una tabla grande, valor p de Monte Carlo ± su error típico (B simulaciones)</translation>
    </message>
    <message>
        <source>Règle de Cochran : au plus 20 % des effectifs attendus inférieurs à 5, aucun inférieur à 1</source>
        <translation>Regla de Cochran: como máximo el 20 % de los efectivos esperados menores que 5, ninguno menor que 1</translation>
    </message>
</context>
<context>
    <name>page138</name>
    <message>
        <source>Intervalles de confiance</source>
        <translation>Intervalos de confianza</translation>
    </message>
    <message>
        <source>Taille de la population :</source>
        <translation>Tamaño de la población:</translation>
    </message>
    <message>
        <source>Nombre d&apos;individus de la population : nombre entier, 0 si inconnu ou très grand (ex. : 5000)</source>
        <translation>Número de individuos de la población: número entero, 0 si es desconocido o muy grande (p. ej.: 5000)</translation>
    </message>
    <message>
        <source>(estimation du nombre d&apos;individus, 0 si inconnu ou très grand)</source>
        <translation>(número estimado de individuos, 0 si es desconocido o muy grande)</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Type de mesure :</source>
        <translation>Tipo de medida:</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Distribution :</source>
        <translation>Distribución:</translation>
    </message>
    <message>
        <source>Normale</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Uniforme</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>Exponentielle</source>
        <translation>Exponencial</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur choisi :</source>
        <translation>Riesgo de error elegido:</translation>
    </message>
    <message>
        <source>Risque d&apos;erreur α de l&apos;intervalle (0.05 pour un intervalle de confiance à 95 %)</source>
        <translation>Riesgo de error α del intervalo (0.05 para un intervalo de confianza del 95 %)</translation>
    </message>
    <message>
        <source> Moyenne ou proportion </source>
        <translation> Media o proporción </translation>
    </message>
    <message>
        <source>Valeur (moyenne ou proportion) :</source>
        <translation>Valor (media o proporción):</translation>
    </message>
    <message>
        <source>Moyenne observée, ou proportion observée entre 0 et 1 (0.3 pour 30 %)</source>
        <translation>Media observada, o proporción observada entre 0 y 1 (0.3 para 30 %)</translation>
    </message>
    <message>
        <source>Ecart-type :</source>
        <translation>Desviación estándar:</translation>
    </message>
    <message>
        <source>Écart-type observé (moyenne seulement), positif ou nul, dans l&apos;unité de la mesure (ex. : 1.5)</source>
        <translation>Desviación estándar observada (solo para medias), positiva o nula, en la unidad de medida (p. ej.: 1.5)</translation>
    </message>
    <message>
        <source>Effectif de l&apos;échantillon :</source>
        <translation>Tamaño de la muestra:</translation>
    </message>
    <message>
        <source>Effectif de l&apos;échantillon : nombre entier, au moins 1 (ex. : 100)</source>
        <translation>Tamaño de la muestra: número entero, al menos 1 (p. ej.: 100)</translation>
    </message>
    <message>
        <source>Calculer</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Résultat : valeur ± marge d&apos;erreur : [borne inférieure - borne supérieure], au risque d&apos;erreur choisi (ex. : 0.30000 ± 0.08982 : [0.21018 - 0.38982])</source>
        <translation>Resultado: valor ± margen de error: [límite inferior - límite superior], con el riesgo de error elegido (p. ej.: 0.30000 ± 0.08982: [0.21018 - 0.38982])</translation>
    </message>
    <message>
        <source> Différence de deux moyennes ou proportions </source>
        <translation> Diferencia de dos medias o proporciones </translation>
    </message>
    <message>
        <source>Premier échantillon.      Valeur :</source>
        <translation>Primera muestra.      Valor:</translation>
    </message>
    <message>
        <source>Valeur du premier échantillon : moyenne observée, ou proportion entre 0 et 1 (0.3 pour 30 %)</source>
        <translation>Valor de la primera muestra: media observada, o proporción entre 0 y 1 (0.3 para 30 %)</translation>
    </message>
    <message>
        <source>Écart-type du premier échantillon (moyennes seulement), positif ou nul (ex. : 1.5)</source>
        <translation>Desviación estándar de la primera muestra (solo para medias), positiva o nula (p. ej.: 1.5)</translation>
    </message>
    <message>
        <source>Effectif  :</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Effectif du premier échantillon : nombre entier, au moins 1 (ex. : 100)</source>
        <translation>Tamaño de la primera muestra: número entero, al menos 1 (p. ej.: 100)</translation>
    </message>
    <message>
        <source>Deuxième échantillon.      Valeur :</source>
        <translation>Segunda muestra.      Valor:</translation>
    </message>
    <message>
        <source>Valeur du second échantillon : moyenne observée, ou proportion entre 0 et 1 (0.25 pour 25 %)</source>
        <translation>Valor de la segunda muestra: media observada, o proporción entre 0 y 1 (0.25 para 25 %)</translation>
    </message>
    <message>
        <source>Écart-type du second échantillon (moyennes seulement), positif ou nul (ex. : 1.5)</source>
        <translation>Desviación estándar de la segunda muestra (solo para medias), positiva o nula (p. ej.: 1.5)</translation>
    </message>
    <message>
        <source>Effectif du second échantillon : nombre entier, au moins 1 (ex. : 100)</source>
        <translation>Tamaño de la segunda muestra: número entero, al menos 1 (p. ej.: 100)</translation>
    </message>
    <message>
        <source>Résultat : différence ± marge d&apos;erreur : [borne inférieure - borne supérieure], au risque d&apos;erreur choisi (ex. : 0.10000 ± 0.12000 : [0.00000 - 0.22000])</source>
        <translation>Resultado: diferencia ± margen de error: [límite inferior - límite superior], con el riesgo de error elegido (p. ej.: 0.10000 ± 0.12000: [0.00000 - 0.22000])</translation>
    </message>
    <message>
        <source>Méthode (proportion) :</source>
        <translation>Método (proporción):</translation>
    </message>
    <message>
        <source>Intervalle d&apos;une proportion : Normale (Wald), Wilson (score) ou Exacte (Clopper-Pearson), les deux dernières restant justes pour de petits effectifs et des proportions proches de 0 ou de 1</source>
        <translation>Intervalo de una proporción: Normal (Wald), Wilson (score) o Exacta (Clopper-Pearson); las dos últimas siguen siendo correctas con efectivos pequeños y proporciones cercanas a 0 o a 1</translation>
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
        <translation>Exacta (Clopper-Pearson)</translation>
    </message>
    <message>
        <source>Méthode (moyenne) :</source>
        <translation>Método (media):</translation>
    </message>
    <message>
        <source>Intervalle d&apos;une moyenne : Normale (z) ou Student (t à n - 1 degrés de liberté), plus juste pour de petits échantillons</source>
        <translation>Intervalo de una media: Normal (z) o Student (t con n - 1 grados de libertad), más correcto para muestras pequeñas</translation>
    </message>
    <message>
        <source>Normale (z)</source>
        <translation>Normal (z)</translation>
    </message>
    <message>
        <source>Student (t, n - 1 ddl)</source>
        <translation>Student (t, n - 1 gl)</translation>
    </message>
    <message>
        <source>Remarque sur la fiabilité de la méthode choisie</source>
        <translation>Observación sobre la fiabilidad del método elegido</translation>
    </message>
    <message>
        <source>Méthode (proportions) :</source>
        <translation>Método (proporciones):</translation>
    </message>
    <message>
        <source>Intervalle d&apos;une différence de proportions : Normale (Wald) ou Newcombe (score hybride), plus juste pour de petits effectifs et des proportions proches de 0 ou de 1</source>
        <translation>Intervalo de una diferencia de proporciones: Normal (Wald) o Newcombe (score híbrido), más correcto con efectivos pequeños y proporciones cercanas a 0 o a 1</translation>
    </message>
    <message>
        <source>Newcombe (score hybride)</source>
        <translation>Newcombe (score híbrido)</translation>
    </message>
    <message>
        <source>Méthode (moyennes) :</source>
        <translation>Método (medias):</translation>
    </message>
    <message>
        <source>Intervalle d&apos;une différence de moyennes : Normale (z) ou Welch (t de Student aux degrés de liberté de Welch-Satterthwaite), pour de petits échantillons aux écarts-types différents</source>
        <translation>Intervalo de una diferencia de medias: Normal (z) o Welch (t de Student con los grados de libertad de Welch-Satterthwaite), para muestras pequeñas con desviaciones típicas distintas</translation>
    </message>
    <message>
        <source>Welch (t)</source>
        <translation>Welch (t)</translation>
    </message>
</context>
</TS>
