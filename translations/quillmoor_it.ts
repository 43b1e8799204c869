<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>qmconst</name>
    <message>
        <source>qmconst.qm_4let</source>
        <comment>At least 4 letters needed in every word</comment>
        <translation>Ogni parola deve avere almeno 4 lettere</translation>
    </message>
    <message>
        <source>qmconst.qm_analog</source>
        <comment>Analog</comment>
        <translation>Analogico</translation>
    </message>
    <message>
        <source>qmconst.qm_backspace</source>
        <comment>Use BACKSPACE on your keyboard to remove letter(s)</comment>
        <translation>Usa il tasto BACKSPACE della tastiera per cancellare le lettere</translation>
    </message>
    <message>
        <source>qmconst.qm_capital</source>
        <comment>Word can not start with a capital letter, except in German</comment>
        <translation>La parola non può iniziare con una lettera maiuscola, tranne che in tedesco</translation>
    </message>
    <message>
        <source>qmconst.qm_center</source>
        <comment>Word must contain the center, yellow letter</comment>
        <translation>La parola deve contenere la lettera gialla al centro</translation>
    </message>
    <message>
        <source>qmconst.qm_congrat</source>
        <comment>Congratulations. Just XXX faster scores!</comment>
        <translation>Complimenti! Solo XXX tempi sono più veloci!</translation>
    </message>
    <message>
        <source>qmconst.qm_correct</source>
        <comment>That is correct</comment>
        <translation>Esatto</translation>
    </message>
    <message>
        <source>qmconst.qm_define</source>
        <comment>Click on a word to see it's definition</comment>
        <translation>Fai clic su una parola per vederne la definizione</translation>
    </message>
    <message>
        <source>qmconst.qm_goal</source>
        <comment>You only have 6 attempts to correctly solve the 5 letter word.</comment>
        <translation>Hai solo 6 tentativi per indovinare la parola di 5 lettere.</translation>
    </message>
    <message>
        <source>qmconst.qm_word_define</source>
        <comment>Click on any letter of a valid word to see it's definition</comment>
        <translation>Fai clic su una lettera qualsiasi di una parola valida per vederne la definizione</translation>
    </message>
    <message>
        <source>qmconst.qm_deleterow</source>
        <comment>Delete the rows highlighted in yellow</comment>
        <translation>Elimina le righe evidenziate in giallo</translation>
    </message>
    <message>
        <source>qmconst.qm_deleteall</source>
        <comment>Delete all rows</comment>
        <translation>Elimina tutte le righe</translation>
    </message>
    <message>
        <source>qmconst.qm_dictionaries</source>
        <comment>Dictionaries obtained from:</comment>
        <translation>Dizionari ottenuti da:</translation>
    </message>
    <message>
        <source>qmconst.qm_digital</source>
        <comment>Digital</comment>
        <translation>Digitale</translation>
    </message>
    <message>
        <source>qmconst.qm_found</source>
        <comment>Word already found</comment>
        <translation>Parola già trovata</translation>
    </message>
    <message>
        <source>qmconst.qm_ill</source>
        <comment>Illegal letters in word</comment>
        <translation>Lettere non consentite nella parola</translation>
    </message>
    <message>
        <source>qmconst.qm_lose</source>
        <comment>You lose, the word is:</comment>
        <translation>Hai perso, la parola è:</translation>
    </message>
    <message>
        <source>qmconst.qm_maxscore</source>
        <comment>Maximum Score</comment>
        <translation>Punteggio massimo</translation>
    </message>
    <message>
        <source>qmconst.qm_maxwords</source>
        <comment>Total words</comment>
        <translation>Parole totali</translation>
    </message>
    <message>
        <source>qmconst.qm_must</source>
        <comment>must be in your word</comment>
        <translation>deve essere nella tua parola</translation>
    </message>
    <message>
        <source>qmconst.qm_needletters</source>
        <comment>Incorrect number of letters in new game.</comment>
        <translation>Numero di lettere errato per la nuova partita.</translation>
    </message>
    <message>
        <source>qmconst.qm_no</source>
        <comment>No</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>qmconst.qm_nocontrol</source>
        <comment>We have no control over non-English dictionaries.</comment>
        <translation>Non abbiamo alcun controllo sui dizionari non inglesi.</translation>
    </message>
    <message>
        <source>qmconst.qm_nodict</source>
        <comment>Dictionary files not found!</comment>
        <translation>File del dizionario non trovati!</translation>
    </message>
    <message>
        <source>qmconst.qm_nogood</source>
        <comment>Word not accepted</comment>
        <translation>Parola non accettata</translation>
    </message>
    <message>
        <source>qmconst.qm_none</source>
        <comment>None</comment>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>qmconst.qm_notavailable</source>
        <comment>Currently this feature is not available in XXX</comment>
        <translation>Al momento questa funzione non è disponibile in XXX</translation>
    </message>
    <message>
        <source>qmconst.qm_notcreated</source>
        <comment>could not be created!</comment>
        <translation>non può essere creato!</translation>
    </message>
    <message>
        <source>qmconst.qm_offcolor</source>
        <comment>Vulgar or obscene words might be accepted</comment>
        <translation>Potrebbero essere accettate parole volgari o oscene</translation>
    </message>
    <message>
        <source>qmconst.qm_pan</source>
        <comment>A Heptagram contains all 7 letters and is worth 7 additional points</comment>
        <translation>Un Ettagramma contiene tutte le 7 lettere e vale 7 punti in più</translation>
    </message>
    <message>
        <source>qmconst.qm_heptagram</source>
        <comment>Heptagram</comment>
        <translation>Ettagramma</translation>
    </message>
    <message>
        <source>qmconst.qm_trad3</source>
        <comment>One point for every letter over 3, and one more for every letter over 5:    7 letter word = 4+2 = 6 points</comment>
        <translation>Un punto per ogni lettera oltre la terza e uno in più per ogni lettera oltre la quinta:    parola di 7 lettere = 4+2 = 6 punti</translation>
    </message>
    <message>
        <source>qmconst.qm_rules</source>
        <comment>Lettrix Rules</comment>
        <translation>Regole di Lettrix</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle_rules</source>
        <comment>Guessly Rules</comment>
        <translation>Regole di Guessly</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle_grn</source>
        <comment>Correct letter in correct position = Green</comment>
        <translation>Lettera giusta al posto giusto = Verde</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle_yel</source>
        <comment>Correct letter in wrong position = Yellow</comment>
        <translation>Lettera giusta al posto sbagliato = Giallo</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle</source>
        <comment>Use your keyboard ormouse to enter a valid 5 letter word</comment>
        <translation>Usa la tastiera o il mouse per inserire una parola valida di 5 lettere</translation>
    </message>
    <message>
        <source>qmconst.qm_wow</source>
        <comment>WOW!. That's your very fastest time!</comment>
        <translation>WOW! È il tuo tempo più veloce in assoluto!</translation>
    </message>
    <message>
        <source>qmconst.qm_enter</source>
        <comment>Your word will be scored after you press &lt;Enter&gt;</comment>
        <translation>La tua parola verrà valutata quando premi &lt;Invio&gt;</translation>
    </message>
    <message>
        <source>qmconst.qm_scoring</source>
        <comment>Scoring</comment>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>qmconst.qm_select</source>
        <comment>Select the rows you want to delete</comment>
        <translation>Seleziona le righe da eliminare</translation>
    </message>
    <message>
        <source>qmconst.qm_smut</source>
        <comment>Warning - We're sorry if Quillmoor contains any improper slang words.</comment>
        <translation>Attenzione - Ci scusiamo se Quillmoor contiene parole gergali sconvenienti.</translation>
    </message>
    <message>
        <source>qmconst.qm_time</source>
        <comment>Time</comment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>qmconst.qm_quillmoor</source>
        <comment>Quillmoor</comment>
        <translation>Quillmoor</translation>
    </message>
    <message>
        <source>qmconst.qm_unable</source>
        <comment>Quillmoor was unable to find good letters for this language</comment>
        <translation>Quillmoor non è riuscito a trovare lettere adatte per questa lingua</translation>
    </message>
    <message>
        <source>qmconst.qm_worth</source>
        <comment>Worth XX points</comment>
        <translation>Vale XX punti</translation>
    </message>
    <message>
        <source>qmconst.qm_word</source>
        <comment>Word</comment>
        <translation>Parola</translation>
    </message>
    <message>
        <source>qmconst.qm_words</source>
        <comment>words</comment>
        <translation>parole</translation>
    </message>
    <message>
        <source>qmconst.qm_yes</source>
        <comment>Yes</comment>
        <translation>Sì</translation>
    </message>
    <message>
        <source>qmconst.qm_0</source>
        <comment>Nursery School</comment>
        <translation>Asilo nido</translation>
    </message>
    <message>
        <source>qmconst.qm_1</source>
        <comment>Kindergarten</comment>
        <translation>Scuola materna</translation>
    </message>
    <message>
        <source>qmconst.qm_2</source>
        <comment>Grade School</comment>
        <translation>Scuola elementare</translation>
    </message>
    <message>
        <source>qmconst.qm_3</source>
        <comment>Junior High</comment>
        <translation>Scuola media</translation>
    </message>
    <message>
        <source>qmconst.qm_4</source>
        <comment>High School</comment>
        <translation>Liceo</translation>
    </message>
    <message>
        <source>qmconst.qm_5</source>
        <comment>College</comment>
        <translation>Università</translation>
    </message>
    <message>
        <source>qmconst.qm_6</source>
        <comment>Master's in XXX</comment>
        <translation>Master in XXX</translation>
    </message>
    <message>
        <source>qmconst.qm_7</source>
        <comment>PhD</comment>
        <translation>Dottorato</translation>
    </message>
    <message>
        <source>qmconst.qm_8</source>
        <comment>Brilliant</comment>
        <translation>Geniale</translation>
    </message>
    <message>
        <source>qmconst.qm_player</source>
        <comment>Player</comment>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>qmconst.qm_score</source>
        <comment>Score</comment>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>qmconst.qm_letters</source>
        <comment>Letters</comment>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>qmconst.qm_date</source>
        <comment>Date</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>qmconst.qm_turns</source>
        <comment>Turns</comment>
        <translation>Tentativi</translation>
    </message>
    <message>
        <source>qmconst.qm_language</source>
        <comment>Language</comment>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>TSpellForm</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danese</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Storico</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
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
        <translation>Dona</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Soluzioni</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mescola</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Word not accepted</source>
        <translation>Parola non accettata</translation>
    </message>
    <message>
        <source>Quillmoor</source>
        <translation>Quillmoor</translation>
    </message>
    <message>
        <source>The dictionary &quot;%1&quot; cannot be used: its affix file &quot;%2&quot; declares the encoding %3, and the game reads dictionaries in UTF-8 only.</source>
        <translation>Il dizionario &quot;%1&quot; non può essere usato: il suo file degli affissi &quot;%2&quot; dichiara la codifica %3, e il gioco legge solo dizionari in UTF-8.</translation>
    </message>
    <message>
        <source>The dictionary &quot;%1&quot; cannot be used: its affix file &quot;%2&quot; declares no encoding, so it is read as %3, and the game reads dictionaries in UTF-8 only.</source>
        <translation>Il dizionario &quot;%1&quot; non può essere usato: il suo file degli affissi &quot;%2&quot; non dichiara alcuna codifica, quindi viene letto come %3, e il gioco legge solo dizionari in UTF-8.</translation>
    </message>
    <message>
        <source>A dictionary in UTF-8 says so on the line &quot;SET UTF-8&quot; of its affix file.</source>
        <translation>Un dizionario in UTF-8 lo dichiara con la riga &quot;SET UTF-8&quot; nel suo file degli affissi.</translation>
    </message>
    <message>
        <source>Nothing was changed, and the words you found are kept. Once the dictionary is in UTF-8, choose the language once more.</source>
        <translation>Non è stato cambiato nulla, e le parole che hai trovato restano. Quando il dizionario sarà in UTF-8, scegli di nuovo la lingua.</translation>
    </message>
    <message>
        <source>Your Lettrix score on the letters %1 could not be saved.</source>
        <translation>Il tuo punteggio Lettrix con le lettere %1 non è stato salvato.</translation>
    </message>
    <message>
        <source>Your letters &quot;%1&quot; cannot be played in %2: they are not seven different letters of its alphabet. A new letter set starts.</source>
        <translation>Le tue lettere &quot;%1&quot; non si possono giocare in %2: non sono sette lettere diverse del suo alfabeto. Inizia una nuova serie di lettere.</translation>
    </message>
    <message>
        <source>The dictionary of %1 has changed, and with it the letters of its words.</source>
        <translation>Il dizionario di %1 è cambiato, e con esso le lettere delle sue parole.</translation>
    </message>
    <message>
        <source>Your score on them, %1 %, is stored in the history.</source>
        <translation>Il tuo punteggio con queste lettere, %1 %, è salvato nella cronologia.</translation>
    </message>
    <message>
        <source>The dictionary &quot;%1&quot; is damaged and was not imported.</source>
        <translation>Il dizionario &quot;%1&quot; è danneggiato e non è stato importato.</translation>
    </message>
    <message>
        <source>Its first line is not the number of its entries: the file is empty, or it is no word list.</source>
        <translation>La sua prima riga non è il numero delle sue voci: il file è vuoto, oppure non è un elenco di parole.</translation>
    </message>
    <message>
        <source>It holds %1 of the %2 entries it announces: the file was cut short.</source>
        <translation>Contiene %1 delle %2 voci che annuncia: il file è stato troncato.</translation>
    </message>
    <message>
        <source>It holds no word the game can use.</source>
        <translation>Non contiene alcuna parola utilizzabile dal gioco.</translation>
    </message>
    <message>
        <source>Nothing was changed, and the words you found are kept. Once the file is whole again, choose the language once more.</source>
        <translation>Non è stato cambiato nulla e le parole che hai trovato sono conservate. Quando il file sarà di nuovo completo, scegli di nuovo la lingua.</translation>
    </message>
    <message>
        <source>No word of %1 can be checked: the Hunspell spelling library could not be loaded. Install it, or remove or mend the file named below.</source>
        <translation>Nessuna parola in %1 può essere controllata: la libreria ortografica Hunspell non è stata caricata. Installatela, oppure rimuovete o riparate il file indicato qui sotto.</translation>
    </message>
    <message>
        <source>No Hunspell library was found beside the program or on the system.</source>
        <translation>Nessuna libreria Hunspell è stata trovata accanto al programma o nel sistema.</translation>
    </message>
</context>
<context>
    <name>TQMForm</name>
    <message>
        <source>Quillmoor Options</source>
        <translation>Opzioni di Quillmoor</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Lettrix letters</source>
        <translation>Lettere di Lettrix</translation>
    </message>
    <message>
        <source>Clock Style</source>
        <translation>Tipo di orologio</translation>
    </message>
    <message>
        <source>Show Seconds</source>
        <translation>Mostra i secondi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: Lettrix needs seven different letters.</source>
        <translation>&quot;%1&quot; non si può giocare: Lettrix richiede sette lettere diverse.</translation>
    </message>
</context>
<context>
    <name>THistoryForm</name>
    <message>
        <source>Quillmoor - Prior Scores</source>
        <translation>Quillmoor - Punteggi precedenti</translation>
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
        <translation>Fai clic su un'intestazione per ordinare la colonna.</translation>
    </message>
    <message>
        <source>* As a percentage of the maximum possible score</source>
        <translation>* In percentuale del punteggio massimo possibile</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Delete Selected Rows</source>
        <translation>Elimina le righe selezionate</translation>
    </message>
    <message>
        <source>Delete All Rows</source>
        <translation>Elimina tutte le righe</translation>
    </message>
    <message>
        <source>There are no stored results of this game.</source>
        <translation>Non ci sono risultati salvati per questo gioco.</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Quillmoor Help</source>
        <translation>Guida di Quillmoor</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>TAnswerForm</name>
    <message>
        <source>Quillmoor Answers</source>
        <translation>Quillmoor - Soluzioni</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>TSpellForm</name>
    <message>
        <source>You can go on playing these letters with the words you found, and leave them once the game's database can be written. Or you leave them now, and this score is not saved.</source>
        <translation>Puoi continuare a giocare con queste lettere e le parole trovate, e lasciarle quando il database del gioco sarà di nuovo scrivibile. Oppure le lasci ora, e questo punteggio non viene salvato.</translation>
    </message>
    <message>
        <source>Keep playing these letters</source>
        <translation>Continua con queste lettere</translation>
    </message>
    <message>
        <source>Leave them without saving the score</source>
        <translation>Lasciale senza salvare il punteggio</translation>
    </message>
    <message>
        <source>A letter set drawn ahead could not be taken out of the game's database, so new letters are drawn for your game.</source>
        <translation>Un gruppo di lettere preparato non è stato tolto dal database del gioco, quindi vengono estratte nuove lettere per la tua partita.</translation>
    </message>
    <message>
        <source>The words of %1 could not be read or stored in the game's database, so the game stays in %2 with your letters and the words you found. Choose the language again to try again.</source>
        <translation>Le parole di %1 non sono state lette né salvate nel database del gioco, quindi il gioco resta in %2 con le tue lettere e le parole trovate. Scegli di nuovo la lingua per riprovare.</translation>
    </message>
    <message>
        <source>Your Lettrix score could not be saved.</source>
        <translation>Il tuo punteggio Lettrix non è stato salvato.</translation>
    </message>
    <message>
        <source>The words of %1 could not be read from the game's database: no word can be played until they are. Choose the language again or click New Game to try again.</source>
        <translation>Le parole di %1 non sono state lette dal database del gioco: nessuna parola può essere giocata finché non lo saranno. Scegli di nuovo la lingua o fai clic su Nuova partita per riprovare.</translation>
    </message>
    <message>
        <source>The %1 dictionary could not be stored in the game's database.</source>
        <translation>Il dizionario di %1 non è stato salvato nel database del gioco.</translation>
    </message>
    <message>
        <source>The words of %1 could not be read: click New Game to try again.</source>
        <translation>Le parole di %1 non sono state lette: fai clic su Nuova partita per riprovare.</translation>
    </message>
    <message>
        <source>The result of this Guessly game could not be saved.</source>
        <translation>Il risultato di questa partita a Guessly non è stato salvato.</translation>
    </message>
    <message>
        <source>The hidden word of a new Guessly game could not be read.</source>
        <translation>La parola nascosta di una nuova partita a Guessly non è stata letta.</translation>
    </message>
    <message>
        <source>The letter sets drawn ahead could not be kept for your next game.</source>
        <translation>I gruppi di lettere preparati non sono stati conservati per la tua prossima partita.</translation>
    </message>
    <message>
        <source>Your settings and found words could not be saved.</source>
        <translation>Le tue impostazioni e le parole trovate non sono state salvate.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>The settings file "%1" cannot be read (%2); the game starts with its default settings.</source>
        <translation>Il file delle impostazioni "%1" non può essere letto (%2); il gioco parte con le impostazioni predefinite.</translation>
    </message>
</context>
<context>
    <name>ErrorReportingApplication</name>
    <message>
        <source>The game could not read or store its data.</source>
        <translation>Il gioco non è riuscito a leggere o salvare i suoi dati.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
</context>
<context>
    <name>THistoryForm</name>
    <message>
        <source>The stored results could not be read.</source>
        <translation>I risultati salvati non sono stati letti.</translation>
    </message>
    <message>
        <source>The results could not be deleted.</source>
        <translation>I risultati non sono stati eliminati.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Quillmoor is already running: its window is in front now.</source>
        <translation>Quillmoor è già aperto: ora la sua finestra è in primo piano.</translation>
    </message>
    <message>
        <source>Quillmoor is already running on this computer.</source>
        <translation>Quillmoor è già aperto su questo computer.</translation>
    </message>
    <message>
        <source>Quillmoor cannot lock its data folder &quot;%1&quot;: %2</source>
        <translation>Quillmoor non riesce a bloccare la sua cartella dei dati &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>il sistema non ha indicato alcun motivo</translation>
    </message>
    <message>
        <source>The game starts all the same, but your settings, found words and scores probably cannot be saved.</source>
        <translation>Il gioco si avvia comunque, ma probabilmente le impostazioni, le parole trovate e i punteggi non potranno essere salvati.</translation>
    </message>
    <message>
        <source>The folder cannot be read either, so the game cannot start.</source>
        <translation>Nemmeno la cartella può essere letta, quindi il gioco non può avviarsi.</translation>
    </message>
</context>
</TS>
