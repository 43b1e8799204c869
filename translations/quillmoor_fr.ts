<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>qmconst</name>
    <message>
        <source>qmconst.qm_4let</source>
        <comment>At least 4 letters needed in every word</comment>
        <translation>Chaque mot doit compter au moins 4 lettres</translation>
    </message>
    <message>
        <source>qmconst.qm_analog</source>
        <comment>Analog</comment>
        <translation>Analogique</translation>
    </message>
    <message>
        <source>qmconst.qm_backspace</source>
        <comment>Use BACKSPACE on your keyboard to remove letter(s)</comment>
        <translation>Utilisez la touche RETOUR ARRIÈRE du clavier pour effacer des lettres</translation>
    </message>
    <message>
        <source>qmconst.qm_capital</source>
        <comment>Word can not start with a capital letter, except in German</comment>
        <translation>Le mot ne peut pas commencer par une majuscule, sauf en allemand</translation>
    </message>
    <message>
        <source>qmconst.qm_center</source>
        <comment>Word must contain the center, yellow letter</comment>
        <translation>Le mot doit contenir la lettre jaune du centre</translation>
    </message>
    <message>
        <source>qmconst.qm_congrat</source>
        <comment>Congratulations. Just XXX faster scores!</comment>
        <translation>Félicitations ! Seuls XXX temps sont plus rapides !</translation>
    </message>
    <message>
        <source>qmconst.qm_correct</source>
        <comment>That is correct</comment>
        <translation>C'est exact</translation>
    </message>
    <message>
        <source>qmconst.qm_define</source>
        <comment>Click on a word to see it's definition</comment>
        <translation>Cliquez sur un mot pour voir sa définition</translation>
    </message>
    <message>
        <source>qmconst.qm_goal</source>
        <comment>You only have 6 attempts to correctly solve the 5 letter word.</comment>
        <translation>Vous n'avez que 6 essais pour trouver le mot de 5 lettres.</translation>
    </message>
    <message>
        <source>qmconst.qm_word_define</source>
        <comment>Click on any letter of a valid word to see it's definition</comment>
        <translation>Cliquez sur n'importe quelle lettre d'un mot valide pour voir sa définition</translation>
    </message>
    <message>
        <source>qmconst.qm_deleterow</source>
        <comment>Delete the rows highlighted in yellow</comment>
        <translation>Supprimer les lignes surlignées en jaune</translation>
    </message>
    <message>
        <source>qmconst.qm_deleteall</source>
        <comment>Delete all rows</comment>
        <translation>Supprimer toutes les lignes</translation>
    </message>
    <message>
        <source>qmconst.qm_dictionaries</source>
        <comment>Dictionaries obtained from:</comment>
        <translation>Dictionnaires obtenus auprès de :</translation>
    </message>
    <message>
        <source>qmconst.qm_digital</source>
        <comment>Digital</comment>
        <translation>Numérique</translation>
    </message>
    <message>
        <source>qmconst.qm_found</source>
        <comment>Word already found</comment>
        <translation>Mot déjà trouvé</translation>
    </message>
    <message>
        <source>qmconst.qm_ill</source>
        <comment>Illegal letters in word</comment>
        <translation>Lettres non autorisées dans le mot</translation>
    </message>
    <message>
        <source>qmconst.qm_lose</source>
        <comment>You lose, the word is:</comment>
        <translation>Vous avez perdu, le mot est :</translation>
    </message>
    <message>
        <source>qmconst.qm_maxscore</source>
        <comment>Maximum Score</comment>
        <translation>Score maximal</translation>
    </message>
    <message>
        <source>qmconst.qm_maxwords</source>
        <comment>Total words</comment>
        <translation>Nombre total de mots</translation>
    </message>
    <message>
        <source>qmconst.qm_must</source>
        <comment>must be in your word</comment>
        <translation>doit figurer dans votre mot</translation>
    </message>
    <message>
        <source>qmconst.qm_needletters</source>
        <comment>Incorrect number of letters in new game.</comment>
        <translation>Nombre de lettres incorrect pour la nouvelle partie.</translation>
    </message>
    <message>
        <source>qmconst.qm_no</source>
        <comment>No</comment>
        <translation>Non</translation>
    </message>
    <message>
        <source>qmconst.qm_nocontrol</source>
        <comment>We have no control over non-English dictionaries.</comment>
        <translation>Nous n'avons aucun contrôle sur les dictionnaires non anglais.</translation>
    </message>
    <message>
        <source>qmconst.qm_nodict</source>
        <comment>Dictionary files not found!</comment>
        <translation>Fichiers de dictionnaire introuvables !</translation>
    </message>
    <message>
        <source>qmconst.qm_nogood</source>
        <comment>Word not accepted</comment>
        <translation>Mot refusé</translation>
    </message>
    <message>
        <source>qmconst.qm_none</source>
        <comment>None</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>qmconst.qm_notavailable</source>
        <comment>Currently this feature is not available in XXX</comment>
        <translation>Cette fonction n'est actuellement pas disponible en XXX</translation>
    </message>
    <message>
        <source>qmconst.qm_notcreated</source>
        <comment>could not be created!</comment>
        <translation>n'a pas pu être créé !</translation>
    </message>
    <message>
        <source>qmconst.qm_offcolor</source>
        <comment>Vulgar or obscene words might be accepted</comment>
        <translation>Des mots vulgaires ou obscènes peuvent être acceptés</translation>
    </message>
    <message>
        <source>qmconst.qm_pan</source>
        <comment>A Heptagram contains all 7 letters and is worth 7 additional points</comment>
        <translation>Un Heptagramme contient les 7 lettres et rapporte 7 points supplémentaires</translation>
    </message>
    <message>
        <source>qmconst.qm_heptagram</source>
        <comment>Heptagram</comment>
        <translation>Heptagramme</translation>
    </message>
    <message>
        <source>qmconst.qm_trad3</source>
        <comment>One point for every letter over 3, and one more for every letter over 5:    7 letter word = 4+2 = 6 points</comment>
        <translation>Un point par lettre au-delà de 3, et un de plus par lettre au-delà de 5 :    mot de 7 lettres = 4+2 = 6 points</translation>
    </message>
    <message>
        <source>qmconst.qm_rules</source>
        <comment>Lettrix Rules</comment>
        <translation>Règles de Lettrix</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle_rules</source>
        <comment>Guessly Rules</comment>
        <translation>Règles de Guessly</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle_grn</source>
        <comment>Correct letter in correct position = Green</comment>
        <translation>Bonne lettre à la bonne place = Vert</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle_yel</source>
        <comment>Correct letter in wrong position = Yellow</comment>
        <translation>Bonne lettre à la mauvaise place = Jaune</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle</source>
        <comment>Use your keyboard ormouse to enter a valid 5 letter word</comment>
        <translation>Utilisez le clavier ou la souris pour saisir un mot valide de 5 lettres</translation>
    </message>
    <message>
        <source>qmconst.qm_wow</source>
        <comment>WOW!. That's your very fastest time!</comment>
        <translation>WOW ! C'est votre temps le plus rapide à ce jour !</translation>
    </message>
    <message>
        <source>qmconst.qm_enter</source>
        <comment>Your word will be scored after you press &lt;Enter&gt;</comment>
        <translation>Votre mot est évalué quand vous appuyez sur &lt;Entrée&gt;</translation>
    </message>
    <message>
        <source>qmconst.qm_scoring</source>
        <comment>Scoring</comment>
        <translation>Décompte des points</translation>
    </message>
    <message>
        <source>qmconst.qm_select</source>
        <comment>Select the rows you want to delete</comment>
        <translation>Sélectionnez les lignes à supprimer</translation>
    </message>
    <message>
        <source>qmconst.qm_smut</source>
        <comment>Warning - We're sorry if Quillmoor contains any improper slang words.</comment>
        <translation>Avertissement - Nous sommes désolés si Quillmoor contient des mots d'argot inconvenants.</translation>
    </message>
    <message>
        <source>qmconst.qm_time</source>
        <comment>Time</comment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>qmconst.qm_quillmoor</source>
        <comment>Quillmoor</comment>
        <translation>Quillmoor</translation>
    </message>
    <message>
        <source>qmconst.qm_unable</source>
        <comment>Quillmoor was unable to find good letters for this language</comment>
        <translation>Quillmoor n'a pas pu trouver de bonnes lettres pour cette langue</translation>
    </message>
    <message>
        <source>qmconst.qm_worth</source>
        <comment>Worth XX points</comment>
        <translation>Vaut XX points</translation>
    </message>
    <message>
        <source>qmconst.qm_word</source>
        <comment>Word</comment>
        <translation>Mot</translation>
    </message>
    <message>
        <source>qmconst.qm_words</source>
        <comment>words</comment>
        <translation>mots</translation>
    </message>
    <message>
        <source>qmconst.qm_yes</source>
        <comment>Yes</comment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>qmconst.qm_0</source>
        <comment>Nursery School</comment>
        <translation>Crèche</translation>
    </message>
    <message>
        <source>qmconst.qm_1</source>
        <comment>Kindergarten</comment>
        <translation>Maternelle</translation>
    </message>
    <message>
        <source>qmconst.qm_2</source>
        <comment>Grade School</comment>
        <translation>École primaire</translation>
    </message>
    <message>
        <source>qmconst.qm_3</source>
        <comment>Junior High</comment>
        <translation>Collège</translation>
    </message>
    <message>
        <source>qmconst.qm_4</source>
        <comment>High School</comment>
        <translation>Lycée</translation>
    </message>
    <message>
        <source>qmconst.qm_5</source>
        <comment>College</comment>
        <translation>Université</translation>
    </message>
    <message>
        <source>qmconst.qm_6</source>
        <comment>Master's in XXX</comment>
        <translation>Master en XXX</translation>
    </message>
    <message>
        <source>qmconst.qm_7</source>
        <comment>PhD</comment>
        <translation>Doctorat</translation>
    </message>
    <message>
        <source>qmconst.qm_8</source>
        <comment>Brilliant</comment>
        <translation>Brillant</translation>
    </message>
    <message>
        <source>qmconst.qm_player</source>
        <comment>Player</comment>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>qmconst.qm_score</source>
        <comment>Score</comment>
        <translation>Score</translation>
    </message>
    <message>
        <source>qmconst.qm_letters</source>
        <comment>Letters</comment>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>qmconst.qm_date</source>
        <comment>Date</comment>
        <translation>Date</translation>
    </message>
    <message>
        <source>qmconst.qm_turns</source>
        <comment>Turns</comment>
        <translation>Essais</translation>
    </message>
    <message>
        <source>qmconst.qm_language</source>
        <comment>Language</comment>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>TSpellForm</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Lettrix</source>
        <translation>Lettrix</translation>
    </message>
    <message>
        <source>Guessly!</source>
        <translation>Guessly!</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Faire un don</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mélanger</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Word not accepted</source>
        <translation>Mot refusé</translation>
    </message>
    <message>
        <source>Quillmoor</source>
        <translation>Quillmoor</translation>
    </message>
    <message>
        <source>The dictionary &quot;%1&quot; cannot be used: its affix file &quot;%2&quot; declares the encoding %3, and the game reads dictionaries in UTF-8 only.</source>
        <translation>Le dictionnaire &quot;%1&quot; ne peut pas être utilisé : son fichier d'affixes &quot;%2&quot; déclare l'encodage %3, et le jeu ne lit que des dictionnaires en UTF-8.</translation>
    </message>
    <message>
        <source>The dictionary &quot;%1&quot; cannot be used: its affix file &quot;%2&quot; declares no encoding, so it is read as %3, and the game reads dictionaries in UTF-8 only.</source>
        <translation>Le dictionnaire &quot;%1&quot; ne peut pas être utilisé : son fichier d'affixes &quot;%2&quot; ne déclare aucun encodage, il est donc lu comme %3, et le jeu ne lit que des dictionnaires en UTF-8.</translation>
    </message>
    <message>
        <source>A dictionary in UTF-8 says so on the line &quot;SET UTF-8&quot; of its affix file.</source>
        <translation>Un dictionnaire en UTF-8 l'indique par la ligne &quot;SET UTF-8&quot; de son fichier d'affixes.</translation>
    </message>
    <message>
        <source>Nothing was changed, and the words you found are kept. Once the dictionary is in UTF-8, choose the language once more.</source>
        <translation>Rien n'a été modifié, et les mots que vous avez trouvés sont conservés. Quand le dictionnaire sera en UTF-8, choisissez de nouveau la langue.</translation>
    </message>
    <message>
        <source>Your Lettrix score on the letters %1 could not be saved.</source>
        <translation>Votre score Lettrix sur les lettres %1 n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Your letters &quot;%1&quot; cannot be played in %2: they are not seven different letters of its alphabet. A new letter set starts.</source>
        <translation>Vos lettres &quot;%1&quot; ne peuvent pas être jouées en %2 : ce ne sont pas sept lettres différentes de son alphabet. Un nouveau jeu de lettres commence.</translation>
    </message>
    <message>
        <source>The dictionary of %1 has changed, and with it the letters of its words.</source>
        <translation>Le dictionnaire de la langue %1 a changé, et avec lui les lettres de ses mots.</translation>
    </message>
    <message>
        <source>Your score on them, %1 %, is stored in the history.</source>
        <translation>Votre score sur ces lettres, %1 %, est enregistré dans l'historique.</translation>
    </message>
    <message>
        <source>The dictionary &quot;%1&quot; is damaged and was not imported.</source>
        <translation>Le dictionnaire &quot;%1&quot; est endommagé et n'a pas été importé.</translation>
    </message>
    <message>
        <source>Its first line is not the number of its entries: the file is empty, or it is no word list.</source>
        <translation>Sa première ligne n'est pas le nombre de ses entrées : le fichier est vide, ou ce n'est pas une liste de mots.</translation>
    </message>
    <message>
        <source>It holds %1 of the %2 entries it announces: the file was cut short.</source>
        <translation>Il contient %1 des %2 entrées qu'il annonce : le fichier a été tronqué.</translation>
    </message>
    <message>
        <source>It holds no word the game can use.</source>
        <translation>Il ne contient aucun mot utilisable par le jeu.</translation>
    </message>
    <message>
        <source>Nothing was changed, and the words you found are kept. Once the file is whole again, choose the language once more.</source>
        <translation>Rien n'a été modifié et les mots que vous avez trouvés sont conservés. Une fois le fichier de nouveau complet, choisissez à nouveau la langue.</translation>
    </message>
    <message>
        <source>No word of %1 can be checked: the Hunspell spelling library could not be loaded. Install it, or remove or mend the file named below.</source>
        <translation>Aucun mot en %1 ne peut être vérifié : la bibliothèque d'orthographe Hunspell n'a pas pu être chargée. Installez-la, ou supprimez ou réparez le fichier indiqué ci-dessous.</translation>
    </message>
    <message>
        <source>No Hunspell library was found beside the program or on the system.</source>
        <translation>Aucune bibliothèque Hunspell n'a été trouvée à côté du programme ni sur le système.</translation>
    </message>
</context>
<context>
    <name>TQMForm</name>
    <message>
        <source>Quillmoor Options</source>
        <translation>Options de Quillmoor</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Lettrix letters</source>
        <translation>Lettres de Lettrix</translation>
    </message>
    <message>
        <source>Clock Style</source>
        <translation>Type d'horloge</translation>
    </message>
    <message>
        <source>Show Seconds</source>
        <translation>Afficher les secondes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: Lettrix needs seven different letters.</source>
        <translation>« %1 » ne peut pas être joué : Lettrix demande sept lettres différentes.</translation>
    </message>
</context>
<context>
    <name>THistoryForm</name>
    <message>
        <source>Quillmoor - Prior Scores</source>
        <translation>Quillmoor - Scores précédents</translation>
    </message>
    <message>
        <source>   Lettrix   </source>
        <translation>   Lettrix   </translation>
    </message>
    <message>
        <source>   Guessly!   </source>
        <translation>   Guessly!   </translation>
    </message>
    <message>
        <source>Click heading to sort that column.</source>
        <translation>Cliquez sur un en-tête pour trier cette colonne.</translation>
    </message>
    <message>
        <source>* As a percentage of the maximum possible score</source>
        <translation>* En pourcentage du score maximal possible</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Delete Selected Rows</source>
        <translation>Supprimer les lignes sélectionnées</translation>
    </message>
    <message>
        <source>Delete All Rows</source>
        <translation>Supprimer toutes les lignes</translation>
    </message>
    <message>
        <source>There are no stored results of this game.</source>
        <translation>Aucun résultat n'est enregistré pour ce jeu.</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Quillmoor Help</source>
        <translation>Aide de Quillmoor</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>TAnswerForm</name>
    <message>
        <source>Quillmoor Answers</source>
        <translation>Quillmoor - Réponses</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>TSpellForm</name>
    <message>
        <source>You can go on playing these letters with the words you found, and leave them once the game's database can be written. Or you leave them now, and this score is not saved.</source>
        <translation>Vous pouvez continuer à jouer ces lettres avec les mots trouvés, et les quitter quand la base de données du jeu pourra être écrite. Ou vous les quittez maintenant, et ce score n'est pas enregistré.</translation>
    </message>
    <message>
        <source>Keep playing these letters</source>
        <translation>Continuer avec ces lettres</translation>
    </message>
    <message>
        <source>Leave them without saving the score</source>
        <translation>Les quitter sans enregistrer le score</translation>
    </message>
    <message>
        <source>A letter set drawn ahead could not be taken out of the game's database, so new letters are drawn for your game.</source>
        <translation>Un jeu de lettres préparé n'a pas pu être retiré de la base de données du jeu : de nouvelles lettres sont donc tirées pour votre partie.</translation>
    </message>
    <message>
        <source>The words of %1 could not be read or stored in the game's database, so the game stays in %2 with your letters and the words you found. Choose the language again to try again.</source>
        <translation>Les mots en %1 n'ont pas pu être lus ni enregistrés dans la base de données du jeu : le jeu reste donc en %2, avec vos lettres et les mots trouvés. Choisissez à nouveau la langue pour réessayer.</translation>
    </message>
    <message>
        <source>Your Lettrix score could not be saved.</source>
        <translation>Votre score Lettrix n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The words of %1 could not be read from the game's database: no word can be played until they are. Choose the language again or click New Game to try again.</source>
        <translation>Les mots en %1 n'ont pas pu être lus dans la base de données du jeu : aucun mot ne peut être joué tant qu'ils ne le sont pas. Choisissez à nouveau la langue ou cliquez sur Nouvelle partie pour réessayer.</translation>
    </message>
    <message>
        <source>The %1 dictionary could not be stored in the game's database.</source>
        <translation>Le dictionnaire %1 n'a pas pu être enregistré dans la base de données du jeu.</translation>
    </message>
    <message>
        <source>The words of %1 could not be read: click New Game to try again.</source>
        <translation>Les mots en %1 n'ont pas pu être lus : cliquez sur Nouvelle partie pour réessayer.</translation>
    </message>
    <message>
        <source>The result of this Guessly game could not be saved.</source>
        <translation>Le résultat de cette partie de Guessly n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The hidden word of a new Guessly game could not be read.</source>
        <translation>Le mot caché d'une nouvelle partie de Guessly n'a pas pu être lu.</translation>
    </message>
    <message>
        <source>The letter sets drawn ahead could not be kept for your next game.</source>
        <translation>Les jeux de lettres préparés n'ont pas pu être conservés pour votre prochaine partie.</translation>
    </message>
    <message>
        <source>Your settings and found words could not be saved.</source>
        <translation>Vos réglages et les mots trouvés n'ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Raison : %1</translation>
    </message>
    <message>
        <source>The settings file "%1" cannot be read (%2); the game starts with its default settings.</source>
        <translation>Le fichier de réglages « %1 » ne peut pas être lu (%2) ; le jeu démarre avec les réglages par défaut.</translation>
    </message>
</context>
<context>
    <name>ErrorReportingApplication</name>
    <message>
        <source>The game could not read or store its data.</source>
        <translation>Le jeu n'a pas pu lire ou enregistrer ses données.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Raison : %1</translation>
    </message>
</context>
<context>
    <name>THistoryForm</name>
    <message>
        <source>The stored results could not be read.</source>
        <translation>Les résultats enregistrés n'ont pas pu être lus.</translation>
    </message>
    <message>
        <source>The results could not be deleted.</source>
        <translation>Les résultats n'ont pas pu être supprimés.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Quillmoor is already running: its window is in front now.</source>
        <translation>Quillmoor est déjà ouvert : sa fenêtre est maintenant au premier plan.</translation>
    </message>
    <message>
        <source>Quillmoor is already running on this computer.</source>
        <translation>Quillmoor est déjà ouvert sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Quillmoor cannot lock its data folder &quot;%1&quot;: %2</source>
        <translation>Quillmoor ne peut pas verrouiller son dossier de données « %1 » : %2</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>le système n’a donné aucune raison</translation>
    </message>
    <message>
        <source>The game starts all the same, but your settings, found words and scores probably cannot be saved.</source>
        <translation>Le jeu démarre quand même, mais vos réglages, vos mots trouvés et vos scores ne pourront probablement pas être enregistrés.</translation>
    </message>
    <message>
        <source>The folder cannot be read either, so the game cannot start.</source>
        <translation>Le dossier ne peut pas non plus être lu : le jeu ne peut donc pas démarrer.</translation>
    </message>
</context>
</TS>
