<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>ActionFactory</name>
    <message>
        <source>Daten &amp;importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <comment>Tastenkombination importieren</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mitglieder des Vereins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vereinshierarchie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitglieder der Vereins&amp;hierarchie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktionstraeger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle &amp;fachlichen Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle &amp;technische Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenberechtigungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alle Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu Anmelden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <comment>Tastenkombination Programm beenden</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mitgliederverwaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <comment>Tastenkombination oeffnen Mitgliederverwaltung</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oeffnet die Mitgliederverwaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;nlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legt einen neuen Verein an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus&amp;waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waehlt einen Verein aus und holt ihn in den Kontext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oeffnet die Daten eines Vereins zum nur lesenden Betrachten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oeffnet die Daten eines Vereins zum Aendern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loescht einen Verein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <comment>Tastenkombination neuer Wettbewerb</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oeffnet einen neuen Wettbewerb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Oeffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <comment>Tastenkombination oeffnen Wettbewerb</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oeffnet einen Wettbewerb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <comment>Tastenkombination loeschen Wettbewerb</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loescht einen Wettbewerb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigene &amp;Datenberechtigungen Ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigene Berechtigungen ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Passwort Aendern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort Aendern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Benutzerverwaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oeffnet die Benutzerverwaltung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datenberechtigungen ein/ausschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktiviert bzw. deaktiviert die Berechtigungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log-&amp;Einstellungen verwalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier kann verwaltet werden, was und wieviel an Log-Ausgabe geschrieben wird.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Log-Meldungen ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log-Meldungen ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sessions ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sessions ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ueber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationen zur Programmversion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BenutzerAttributeWidgetFactory</name>
    <message>
        <source>Benutzername</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindungs-URL zur Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort (Wiederholung)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name der Mirol-Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anmerkungen: Die Verbindungs-URL lautet immer %1, wenn es sich um eine Verbindung auf den eigenen Rechner handelt. Den Namen der Mirol-Datenbank koennen Sie bei der Voreinstellung belassen, ausser Sie wissen einen Grund warum Sie dies nicht wollen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BenutzerBearbeitenDialog</name>
    <message>
        <source>Neuen Benutzer anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationen zum Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort Aendern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anmeldeberechtigt für GUI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anmeldeberechtigt für Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mitglied waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitglied &amp;entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgliedsnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Benutzer &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aenderungen &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Benutzername angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld Benutzername wurde nicht ausgefuellt.  Es wird aber benoetigt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzername zu lang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Benutzername darf hoechstens 12 Zeichen lang sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passworteingaben stimmen nicht ueberein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die beiden Eingaben des Passworts stimmen nicht ueberein. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passworteingaben leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer können nicht ohne Passwort angelegt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie das neue Passwort in beide Felder ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzername schon vergeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt schon einen Benutzer mit dem angegebenen Namen.  Bitte waehlen Sie einen anderen Benutzernamen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BenutzerListe</name>
    <message>
        <source>Benutzername</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GUI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgliedsnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BenutzerSucheDialog</name>
    <message>
        <source>Benutzer suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gefundene Benutzer, bitte einen davon auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BenutzerSucheWidget</name>
    <message>
        <source>Anmeldeberechtigt für GUI-Anwendung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egal?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgliedsnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anmeldeberechtigt für Webschnittstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchfelder &amp;zuruecksetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BenutzerVerwaltung</name>
    <message>
        <source>Benutzer suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moeglicherweise durch Neu, Bearbeiten oder Loeschen veraendertes Suchergebnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Passwort zuruecksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loesch&amp;en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datenberechtigungen bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzerverwaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root darf nicht geloescht werden</source>
        <translation type="unfinished">Root darf nicht geloescht werden</translation>
    </message>
    <message>
        <source>Der root-Benutzer kann nicht geloescht werden.</source>
        <translation type="unfinished">Der root-Benutzer kann nicht geloescht werden.</translation>
    </message>
    <message>
        <source>Benutzer wirklich loeschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie den Benutzer %1 wirklich loeschen?

 Falls Sie mit Ja antworten, kann er nicht mehr wiederhergestellt werden. Dies gilt auch für eventuell vorhandene Berechtigungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root darf nicht zurueckgesetzt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Passwort des root-Benutzers kann hier nicht zurueckgesetzt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort wirklich zuruecksetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie das Passwort des Benutzers %1 wirklich zuruecksetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort erfolgreich zurueckgesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Passwort des Benutzers %1 wurde auf %2 gesetzt.

Es sollte baldmoeglichst geaendert werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BerechtigungsModusDialog</name>
    <message>
        <source>Interner Fehler</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Die Einstellung %1 ist mehrfach vorhanden.  Bitte kontaktieren Sie den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechtigungen ein- oder ausschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aenderungen &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSVDataExporter</name>
    <message>
        <source>Interner Fehler</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Erwartete Spalte nicht vorhanden: %1</source>
        <translation>Erwartete Spalte nicht vorhanden: %1</translation>
    </message>
    <message>
        <source>Kann Datei nicht oeffnen</source>
        <translation>Kann Datei nicht oeffnen</translation>
    </message>
    <message>
        <source>Die Datei %1 kann leider nicht geoeffnet bzw. angelegt werden.</source>
        <translation>Die Datei %1 kann leider nicht geoeffnet bzw. angelegt werden.</translation>
    </message>
</context>
<context>
    <name>DataExporter</name>
    <message>
        <source>Kann Datei nicht oeffnen</source>
        <translation>Kann Datei nicht oeffnen</translation>
    </message>
    <message>
        <source>Die Datei %1 kann leider nicht geoeffnet bzw. angelegt werden.</source>
        <translation>Die Datei %1 kann leider nicht geoeffnet bzw. angelegt werden.</translation>
    </message>
    <message>
        <source>Datenmodell-Information fehlerhaft</source>
        <translation>Datenmodell-Information fehlerhaft</translation>
    </message>
    <message>
        <source>Die Datenmodell-Informationen (Version etc.) konnten nicht sauber geladen werden. 

Bitte kontaktieren Sie den Administrator.</source>
        <translation>Die Datenmodell-Informationen (Version etc.) konnten nicht sauber geladen werden. 

Bitte kontaktieren Sie den Administrator.</translation>
    </message>
    <message>
        <source>Die Datenmodellversion fehlt auf der Datenbank. Bitte kontaktieren Sie den Administrator.</source>
        <translation>Die Datenmodellversion fehlt auf der Datenbank. Bitte kontaktieren Sie den Administrator.</translation>
    </message>
    <message>
        <source>Die Generatorversion fehlt auf der Datenbank. Bitte kontaktieren Sie den Administrator.</source>
        <translation>Die Generatorversion fehlt auf der Datenbank. Bitte kontaktieren Sie den Administrator.</translation>
    </message>
</context>
<context>
    <name>DateLineEdit</name>
    <message>
        <source>Datum falsch angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Eingabe %1 ist kein gueltiges Datum.

Bitte geben Sie das Datum im Format dd.mm.yyyy an.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditDialog</name>
    <message>
        <source>Aenderungen &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventLogCategoryChooseDialog</name>
    <message>
        <source>Choose a category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie &amp;waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keine Kategorie waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventLogCategoryList</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventLogEditDialog</name>
    <message>
        <source>&amp;Kategorie waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code-Standort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level-Operand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe auf Konsole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe in EventLog-Tabelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Log-Level angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falls ein Log-Level-Operand angegeben wird, muss auch ein Log-Level angegeben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegaler Log-Level-Operand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als Log-Level-Operand duerfen nur &lt;,&lt;=,=,&gt;=,&gt; verwendet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Log-Level-Operand angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falls ein Log-Level angegeben wird, muss auch ein Log-Level-Operand angegeben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log-Level nicht korrekt eingegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Log-Level ist eine ganze Zahl, ueblicherweise im Bereich 0 bis 9.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventLogList</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log-Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventLogSearchWidget</name>
    <message>
        <source>Bitte geben Sie eine gueltige Zahl ein, oder lassen Sie das Feld leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von-Zeitstempel nicht korrekt eingegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als Von-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis-Zeitstempel nicht korrekt eingegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als Bis-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von-Level ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis-Level ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von-Id ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis-Id ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitstempel &gt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>und &lt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kategorie Waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log-Level &gt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID &gt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventLogSettingsList</name>
    <message>
        <source>Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code-Standort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level-Operand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konsolenausgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankausgabe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventLogViewDialog</name>
    <message>
        <source>Logeintrag ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zehn Eintraeger v&amp;or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logeintrag importiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code-Standort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HilfeUeberDialog</name>
    <message>
        <source>Informationen zu Mirol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht bekannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmversion:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVN-Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenmodell-Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenmodellgenerator-Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImpExpSchema</name>
    <message>
        <source>Die Entitaet ist nicht bekannt.</source>
        <translation>Die Entitaet ist nicht bekannt.</translation>
    </message>
    <message>
        <source>Eine Entitaet (Tabelle) namens %1 gibt es im Datenmodell nicht.</source>
        <translation>Eine Entitaet (Tabelle) namens %1 gibt es im Datenmodell nicht.</translation>
    </message>
    <message>
        <source>Fehlerhafte Verweiskette</source>
        <translation>Fehlerhafte Verweiskette</translation>
    </message>
    <message>
        <source>Attribut nicht vorhanden</source>
        <translation>Attribut nicht vorhanden</translation>
    </message>
    <message>
        <source>In der Tabelle %1 gibt es kein Attribut namens %2.Bitte pruefen Sie Ihre Spaltenueberschriften in der Schemazeile.</source>
        <translation>In der Tabelle %1 gibt es kein Attribut namens %2.Bitte pruefen Sie Ihre Spaltenueberschriften in der Schemazeile.</translation>
    </message>
    <message>
        <source>Eine Spaltenueberschrift der Form a.b.c kennzeichnet eine Kette von Verweisen auf andere Tabelle, um das Ziel eines Verweises eindeutig bestimmen zu koennen. Nur das letzte Glied einer solchen Kette darf ein Attribut bezeichnen, das keinen Verweis darstellt.  Diese Regel wurde hier verletzt.Bitte ueberpruefen Sie das Glied %1 in der Schemazeile zur Tabelle %2.</source>
        <translation>Eine Spaltenueberschrift der Form a.b.c kennzeichnet eine Kette von Verweisen auf andere Tabelle, um das Ziel eines Verweises eindeutig bestimmen zu koennen. Nur das letzte Glied einer solchen Kette darf ein Attribut bezeichnen, das keinen Verweis darstellt.  Diese Regel wurde hier verletzt.Bitte ueberpruefen Sie das Glied %1 in der Schemazeile zur Tabelle %2.</translation>
    </message>
    <message>
        <source>Eine Spaltenueberschrift der Form a.b.c kennzeichnet eine Kette von Verweisen auf andere Tabelle, um das Ziel eines Verweises eindeutig bestimmen zu koennen. Das letzte Glied einer solchen Kette muss ein Attribut bezeichnen, das keinen Verweis darstellt.  Diese Regel wurde hier verletzt.Bitte ueberpruefen Sie das Glied %1 in der Schemazeile zur Tabelle %2.</source>
        <translation>Eine Spaltenueberschrift der Form a.b.c kennzeichnet eine Kette von Verweisen auf andere Tabelle, um das Ziel eines Verweises eindeutig bestimmen zu koennen. Das letzte Glied einer solchen Kette muss ein Attribut bezeichnen, das keinen Verweis darstellt.  Diese Regel wurde hier verletzt.Bitte ueberpruefen Sie das Glied %1 in der Schemazeile zur Tabelle %2.</translation>
    </message>
    <message>
        <source>Interner Fehler</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>FK-Attribute %1 without Entity</source>
        <translation>FK-Attribute %1 without Entity</translation>
    </message>
    <message>
        <source>Attribut doppelt angegeben</source>
        <translation>Attribut doppelt angegeben</translation>
    </message>
    <message>
        <source>In der Schemazeile zur Tabelle %1 gibt es einen doppelten Eintrag.  Bitte ueberpruefen Sie diese Zeile.</source>
        <translation>In der Schemazeile zur Tabelle %1 gibt es einen doppelten Eintrag.  Bitte ueberpruefen Sie diese Zeile.</translation>
    </message>
</context>
<context>
    <name>KonfigurationWidgetFactory</name>
    <message>
        <source>Berechtigungsmodus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kontextzeile</name>
    <message>
        <source>Verbindung mit Benutzer %1 zu %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Verein ausgewaehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktueller Verein: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verein ohne Vereinsnamen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogBrowser</name>
    <message>
        <source>&amp;Ansehen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogEintragViewer</name>
    <message>
        <source>&amp;Erster Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zehn Eintraege &amp;zurueck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vorheriger Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Session Ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Letzter Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Naechster Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogRegelTab</name>
    <message>
        <source>Hi&amp;nzufuegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Einstellungen anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationen zur Einstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Einstellungen &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogSettingsAdminDialog</name>
    <message>
        <source>Log-Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogSuchFormular</name>
    <message>
        <source>Session &amp;Waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suche &amp;zuruecksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirklich loeschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie wirklich gemaess der Selektion in den Suchfeldern %1 Logeintraege loeschen?  Bitte beachten Sie:

Falls keine Suchkriterien angegeben sind, werden ALLE Logeintraege geloescht.
Die Loeschung der Logeintraege kann NICHT RUECKGÄNGIG gemacht werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ohne Benutzername)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ohne Rechnername)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ohne Beginn-Zeitstempel)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogTabFenster</name>
    <message>
        <source>&amp;Ereignisse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datenbankzugriffe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogViewDialog</name>
    <message>
        <source>Log-Meldungen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>localhost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anmeldung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Anmelden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Benutzer nicht registriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein solcher Benutzer ist nicht registriert.  Bitte pruefen Sie, ob Sie sich mit dem richtigen, korrekt geschriebenen Benutzernamen angemeldet haben.

Falls dies eine lokale Installation ist, koennen Sie sich ggf. als root-Benutzer (Administrator) anmelden und den gewuenschten Benutzer ueber das Administrationsmenu anlegen.  Falls Sie sich ueber das Netz bei einer zentralen Installation anmelden wollen, kontaktieren Sie bitte ggf. den dortigen Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anmeldung nicht erlaubt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Benutzer darf sich nicht an der GUI anmelden.  Eventuell ist fuer ihn nur der Webzugriff freigeschaltet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Anmelden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Anmeldung am System ist leider gescheitert. Haben Sie Ihren Benutzernamen und Ihr Passwort richtig geschrieben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Anmeldung am System ist leider gescheitert. Es kam die folgende Fehlermeldung zurueck: 
 %1

Haben Sie Ihren Benutzernamen und Ihr Passwort richtig geschrieben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stammdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wettbewerb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Administration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei auswaehlen, aus der Daten importiert werden sollen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ggf. komprimierte CSV-Dateien (*.zip *.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Stunden, %2 Minuten, %3 Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Minuten, %2 Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interner Fehler</source>
        <translation type="unfinished">Interner Fehler</translation>
    </message>
    <message>
        <source>Keine eindeutige Benutzer-Instanz gefunden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Binaerdaten zu gross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie versuchen gerade, Binaerdaten der Groesse %1 Byte auf die Datenbank zu schreiben. Die Einstellung max_allowed_packet im Abschnitt [mysqld] der mysql-Konfigurationsdatei erlaubt aber nur maximal %2 Byte. 
 Die Konfigurationsdatei heisst my.ini oder my.cnf und befindet sich im MySQL-Installationsverzeichnis, beispielsweise unter C:\Programme\MySQL Server 51.  Sind beide Dateien vorhanden, so ist my.cnf relevant.  Ist keine vorhanden, legen Sie ggf. die Datei my.cnf an.Bitte passen Sie die Einstellung an, oder kontaktieren Sie den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensatz nicht mehr vorhanden</source>
        <translation>Datensatz nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>Der Datensatz vom Typ %1 mit der ID %2 ist nicht mehr auf der Datenbank vorhanden.</source>
        <translation>Der Datensatz vom Typ %1 mit der ID %2 ist nicht mehr auf der Datenbank vorhanden.</translation>
    </message>
    <message>
        <source>Dem %1 wurde statt eines zu loeschenden Objekts ein leerer Zeiger uebergeben.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlende Berechtigungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objekte vom Typ %1 konnten wegen fehlender Berechtigungen nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Berechtigung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keine Berechtigung, dieses Objekt vom Typ %1 auf die Datenbank zu schreiben.  Bitte pruefen Sie Ihre Berechtigungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegaler Attributpfad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dies ist ein interner Fehler.  Illegaler Attributpfad %1 im AttributePathController.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlerhaftes Berechtigungsobjekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interner Fehler: Es wurde versucht, ein Berechtigungsobjekt ohne Verein zu laden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Anmelden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Verbindung zur Datenbank auf %1 konnte nicht hergestellt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interner Fehler</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Code %1 der Codeliste %2 fehlt in der Datenbank.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbanktabelle, die Informationen ueber das Datenmodell bereitstellt hat hat einen fehlerhaften Inhalt.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falsches Datenmodell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die vorliegende Programmversion benoetigt ein Datenmodell der Version %1, das auf der Datenbank vorliegende Datenmodell hat aber Version %2. Verwenden Sie eine veraltete Programmversion? 

Bitte kontaktieren Sie noetigenfalls Ihren Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interner Datenbankfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei der Abfrage der MySQL-Einstellung %1 wurden %2 Werte zurückgegeben.  Erwartet wurde genau einer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist ein interner Datenbankfehler aufgetreten: 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Bitte kontaktieren Sie den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitstempel koennen als Datum dd.MM.yyyy, als Datum mit minutengenauer Zeit dd.MM.yyyy hh.mm, oder mit sekundengenauer Zeit dd.MM.yyyy hh.mm.ss eingegeben werden.  Fuehrende Nullen beim Datum duerfen weggelassen werden, statt dem Punkt bei der Zeit darf auch ein Doppelpunkt geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei nicht lesbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kann die Datei %1 nicht oeffnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import nicht verfuegbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Import von Dateien ist in dieser Programmversion noch nicht verfuegbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Teil der Aenderungen ist fehlgeschlagen, daher wurde keine davon gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Anweisung zur Benutzerverwaltung kann nicht innerhalb einer Transaktion ausgefuehrt werden, da der Server sie sofort festschreibt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root darf nicht geloescht werden</source>
        <translation>Root darf nicht geloescht werden</translation>
    </message>
    <message>
        <source>Der root-Benutzer kann nicht geloescht werden.</source>
        <translation>Der root-Benutzer kann nicht geloescht werden.</translation>
    </message>
    <message>
        <source>Ungueltiger Benutzername</source>
        <translation>Ungueltiger Benutzername</translation>
    </message>
    <message>
        <source>Der Benutzername %1 ist fuer ein Datenbankkonto nicht erlaubt.  Erlaubt sind 1 bis 50 Buchstaben, Ziffern und _.</source>
        <translation>Der Benutzername %1 ist fuer ein Datenbankkonto nicht erlaubt.  Erlaubt sind 1 bis 50 Buchstaben, Ziffern und _.</translation>
    </message>
    <message>
        <source>Ein Benutzer, der nicht gespeichert ist, kann nicht geloescht werden.</source>
        <translation>Ein Benutzer, der nicht gespeichert ist, kann nicht geloescht werden.</translation>
    </message>
    <message>
        <source>Fehler beim Exportieren in die Datei %1: 

</source>
        <translation>Fehler beim Exportieren in die Datei %1: 

</translation>
    </message>
    <message>
        <source>

Daher konnten die Daten NICHT exportiert werden.Bitte beheben Sie den Fehler und versuchen Sie es nochmals.</source>
        <translation>

Daher konnten die Daten NICHT exportiert werden.Bitte beheben Sie den Fehler und versuchen Sie es nochmals.</translation>
    </message>
    <message>
        <source>Dateiformat nicht unterstuetzt</source>
        <translation>Dateiformat nicht unterstuetzt</translation>
    </message>
    <message>
        <source>Es kann nur in die Dateiformate csv und zip exportiert werden.  Bitte waehlen Sie eine Datei aus, die entweder die Endung .csv oder die Endung .zip hat.</source>
        <translation>Es kann nur in die Dateiformate csv und zip exportiert werden.  Bitte waehlen Sie eine Datei aus, die entweder die Endung .csv oder die Endung .zip hat.</translation>
    </message>
    <message>
        <source>Dateiname fuer Export waehlen</source>
        <translation>Dateiname fuer Export waehlen</translation>
    </message>
    <message>
        <source>Konnte temporaeres Verzeichnis nicht schreiben</source>
        <translation>Konnte temporaeres Verzeichnis nicht schreiben</translation>
    </message>
    <message>
        <source>Der Versuch, im Verzeichnis %1 ein temporaeres Verzeichnis %2 anzulegen und darauf zuzugreifen ist gescheitert. 

Daher konnte die gewuenschte Aktion nicht ausgefuehrt werden.</source>
        <translation>Der Versuch, im Verzeichnis %1 ein temporaeres Verzeichnis %2 anzulegen und darauf zuzugreifen ist gescheitert. 

Daher konnte die gewuenschte Aktion nicht ausgefuehrt werden.</translation>
    </message>
    <message>
        <source>Konnte nicht auf Verzeichnis zugreifen.</source>
        <translation>Konnte nicht auf Verzeichnis zugreifen.</translation>
    </message>
    <message>
        <source>Der Versuch auf das Basisverzeichnis von %1 zuzugreifen ist gescheitert. 

Daher konnte die gewuenschte Aktion nicht ausgefuehrt werden.</source>
        <translation>Der Versuch auf das Basisverzeichnis von %1 zuzugreifen ist gescheitert. 

Daher konnte die gewuenschte Aktion nicht ausgefuehrt werden.</translation>
    </message>
    <message>
        <source>Loeschen der temporaeren Dateien fehlgeschlagen.</source>
        <translation>Loeschen der temporaeren Dateien fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Waehrend des Exports wurde das temporaere Verzeichnis %1 angelegt. Das Loeschen desselben ist fehlgeschlagen.</source>
        <translation>Waehrend des Exports wurde das temporaere Verzeichnis %1 angelegt. Das Loeschen desselben ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Datei nicht schreibbar</source>
        <translation>Datei nicht schreibbar</translation>
    </message>
    <message>
        <source>Kann die Datei %1 nicht zum Schreiben oeffnen.</source>
        <translation>Kann die Datei %1 nicht zum Schreiben oeffnen.</translation>
    </message>
    <message>
        <source>Falsches Dateiformat</source>
        <translation>Falsches Dateiformat</translation>
    </message>
    <message>
        <source>Es koennen nur csv-Dateien mit der Endung .csv sowie ZIP-Dateien mit der Endung .zip importiert werden.  Die Datei %1 hat somit keine unterstuetzte Endung.</source>
        <translation>Es koennen nur csv-Dateien mit der Endung .csv sowie ZIP-Dateien mit der Endung .zip importiert werden.  Die Datei %1 hat somit keine unterstuetzte Endung.</translation>
    </message>
    <message>
        <source>Der Import aus dem Archivformat %1 wird nicht unterstuetzt.</source>
        <translation>Der Import aus dem Archivformat %1 wird nicht unterstuetzt.</translation>
    </message>
    <message>
        <source>Mehrere csv-Dateien</source>
        <translation>Mehrere csv-Dateien</translation>
    </message>
    <message>
        <source>Das zu importierende Archiv enthaelt mehrere csv-Dateien. Das ist nicht erlaubt.</source>
        <translation>Das zu importierende Archiv enthaelt mehrere csv-Dateien. Das ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>Keine csv-Datei gefunden</source>
        <translation>Keine csv-Datei gefunden</translation>
    </message>
    <message>
        <source>Das zu importierende Archiv enthaelt anscheinend keine csv-Datei.</source>
        <translation>Das zu importierende Archiv enthaelt anscheinend keine csv-Datei.</translation>
    </message>
    <message>
        <source>Der Export in das Archivformat %1 wird nicht unterstuetzt.</source>
        <translation>Der Export in das Archivformat %1 wird nicht unterstuetzt.</translation>
    </message>
    <message>
        <source>Fehler beim Ueberschreiben</source>
        <translation>Fehler beim Ueberschreiben</translation>
    </message>
    <message>
        <source>Das bereits existierende Archiv %1 konnte nicht ueberschrieben werden.</source>
        <translation>Das bereits existierende Archiv %1 konnte nicht ueberschrieben werden.</translation>
    </message>
    <message>
        <source>Kann Datei nicht öffnen.</source>
        <translation>Kann Datei nicht öffnen.</translation>
    </message>
    <message>
        <source>Die temporäre Datei %1 konnte leider nicht geöffnet werden.</source>
        <translation>Die temporäre Datei %1 konnte leider nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Beim Umgang mit dem Archiv ist folgender Fehler aufgetreten: %1

 Der Rueckgabewert war %2, der Fehlercode %3.</source>
        <translation>Beim Umgang mit dem Archiv ist folgender Fehler aufgetreten: %1

 Der Rueckgabewert war %2, der Fehlercode %3.</translation>
    </message>
    <message>
        <source>Beim Umgang mit dem Archiv ist folgender Fehler aufgetreten: %1

 Der Fehlercode war %2.</source>
        <translation>Beim Umgang mit dem Archiv ist folgender Fehler aufgetreten: %1

 Der Fehlercode war %2.</translation>
    </message>
    <message>
        <source>Spalte %1 beim internen Spaltentausch nicht gefunden.</source>
        <translation>Spalte %1 beim internen Spaltentausch nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>QueryLogEditDialog</name>
    <message>
        <source>Art der Abfrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betroffene Entitaet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe auf Konsole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe in QueryLog-Tabelle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueryLogList</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Datensaetze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abfrage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueryLogSearchWidget</name>
    <message>
        <source>Bitte geben Sie eine gueltige Zahl ein, oder lassen Sie das Feld leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von-Zeitstempel nicht korrekt eingegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als Von-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis-Zeitstempel nicht korrekt eingegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als Bis-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Datensaetze Von ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Datensaetze Bis ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von-Id ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis-Id ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitstempel &gt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>und &lt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betroffene Tabellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Datensaetze &gt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID &gt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abfrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standort im Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abfrageart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueryLogSettingsList</name>
    <message>
        <source>Art der Abfrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betroffene Entitaet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konsolenausgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank-Ausgabe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueryLogViewDialog</name>
    <message>
        <source>Logeintrag ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zehn Eintraege v&amp;or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logeintrag importiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abfrage-Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Datensaetze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code-Standort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra-Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abfrage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionAdminDialog</name>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionChooseDialog</name>
    <message>
        <source>Session auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gefundene Sessions, bitte eine davon auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus&amp;waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keine auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionList</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestartet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rueckgabewert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionSearchWidget</name>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start ab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ende ab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID &gt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>und &lt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebssystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenmodellversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generatorversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindung zu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückgabecode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gueltige Zahl ein, oder lassen Sie das Feld leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start-Ab-Zeitstempel nicht korrekt eingegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als Start-Ab-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start-Bis-Zeitstempel nicht korrekt eingegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als Start-Bis-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End-Ab-Zeitstempel nicht korrekt eingegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als End-Ab-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End-Bis-Zeitstempel nicht korrekt eingegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der als End-Bis-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von-Id ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis-Id ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückgabecode ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suche &amp;zuruecksetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionViewDialog</name>
    <message>
        <source>Session ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zehn Eintraege v&amp;or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindung zu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestartet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebssystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückgabewert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenmodellversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generatorversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importiert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VDBAttributeWidgetFactory</name>
    <message>
        <source>Ausgehend vom Verein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verein auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ist dem Benutzer </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ohne Benutzername)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von Objekten des Typs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit dem Zugriffsrecht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erlaubt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VDBBearbeitenDialog</name>
    <message>
        <source>Neue Berechtigung anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationen zur Berechtigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechtigung bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Berechtigung &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Verein angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte waehlen Sie einen Verein aus, fuer den die Berechtigung gelten soll.  Je nach gewaehltem Zugriffsrecht kann diese Berechtigung auch den Zugriff auf Untervereine und deren Mitglieder ermoeglichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Berechtigungsart angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie an, ob die Berechtigung fuer das Lesen oder das Lesen und Schreiben gilt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Objekttyp angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie an, fuer welche Arten von Objekten die Berechtigung gelten soll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Zugriffsrecht angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie das Zugriffsrecht an.  Es legt fest, auf welche Datenobjekte (ausgehend vom gewaehlten Verein)jemand zugreifen darf.  Damit kann zum Beispiel festgelegt werden dass der Dachverband nicht auf Clubmitglieder zugreifen darf.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VDBListe</name>
    <message>
        <source>Vereinsnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vereinsname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechtigungsart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objekttyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zugriffsrecht</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VDBVerwaltung</name>
    <message>
        <source>Alle Datenberechtigungen des Benutzers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwaltung der Datenberechtigungen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
