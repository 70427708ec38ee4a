<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>ActionFactory</name>
    <message>
        <source>Daten &amp;importieren</source>
        <translation>&amp;Import data</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <comment>Tastenkombination importieren</comment>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Verein</source>
        <translation>&amp;Club</translation>
    </message>
    <message>
        <source>&amp;Mitglieder des Vereins</source>
        <translation>Club &amp;members</translation>
    </message>
    <message>
        <source>Vereinshierarchie</source>
        <translation>Club hierarchy</translation>
    </message>
    <message>
        <source>Mitglieder der Vereins&amp;hierarchie</source>
        <translation>Members of the club &amp;hierarchy</translation>
    </message>
    <message>
        <source>Funktionstraeger</source>
        <translation>Office holders</translation>
    </message>
    <message>
        <source>Alle &amp;fachlichen Daten</source>
        <translation>All &amp;business data</translation>
    </message>
    <message>
        <source>Alle &amp;technische Daten</source>
        <translation>All &amp;technical data</translation>
    </message>
    <message>
        <source>Datenberechtigungen</source>
        <translation>Data permissions</translation>
    </message>
    <message>
        <source>&amp;Alle Daten</source>
        <translation>&amp;All data</translation>
    </message>
    <message>
        <source>&amp;Neu Anmelden</source>
        <translation>&amp;Log in again</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <comment>Tastenkombination Programm beenden</comment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Mitgliederverwaltung</source>
        <translation>&amp;Member administration</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <comment>Tastenkombination oeffnen Mitgliederverwaltung</comment>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Oeffnet die Mitgliederverwaltung</source>
        <translation>Opens the member administration</translation>
    </message>
    <message>
        <source>A&amp;nlegen</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Legt einen neuen Verein an</source>
        <translation>Creates a new club</translation>
    </message>
    <message>
        <source>Aus&amp;waehlen</source>
        <translation>&amp;Select</translation>
    </message>
    <message>
        <source>Waehlt einen Verein aus und holt ihn in den Kontext</source>
        <translation>Selects a club and makes it the current club</translation>
    </message>
    <message>
        <source>&amp;Ansehen</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Oeffnet die Daten eines Vereins zum nur lesenden Betrachten</source>
        <translation>Opens the data of a club for viewing only</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Oeffnet die Daten eines Vereins zum Aendern</source>
        <translation>Opens the data of a club for editing</translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Loescht einen Verein</source>
        <translation>Deletes a club</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <comment>Tastenkombination neuer Wettbewerb</comment>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Oeffnet einen neuen Wettbewerb</source>
        <translation>Opens a new competition</translation>
    </message>
    <message>
        <source>&amp;Oeffnen</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <comment>Tastenkombination oeffnen Wettbewerb</comment>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Oeffnet einen Wettbewerb</source>
        <translation>Opens a competition</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <comment>Tastenkombination loeschen Wettbewerb</comment>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Loescht einen Wettbewerb</source>
        <translation>Deletes a competition</translation>
    </message>
    <message>
        <source>Eigene &amp;Datenberechtigungen Ansehen</source>
        <translation>View own &amp;data permissions</translation>
    </message>
    <message>
        <source>Eigene Berechtigungen ansehen</source>
        <translation>View own permissions</translation>
    </message>
    <message>
        <source>&amp;Passwort Aendern</source>
        <translation>Change &amp;password</translation>
    </message>
    <message>
        <source>Passwort Aendern</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>&amp;Benutzerverwaltung</source>
        <translation>&amp;User administration</translation>
    </message>
    <message>
        <source>Oeffnet die Benutzerverwaltung.</source>
        <translation>Opens the user administration.</translation>
    </message>
    <message>
        <source>&amp;Datenberechtigungen ein/ausschalten</source>
        <translation>Switch &amp;data permissions on/off</translation>
    </message>
    <message>
        <source>Aktiviert bzw. deaktiviert die Berechtigungen.</source>
        <translation>Activates or deactivates the permissions.</translation>
    </message>
    <message>
        <source>Log-&amp;Einstellungen verwalten</source>
        <translation>Manage log &amp;settings</translation>
    </message>
    <message>
        <source>Hier kann verwaltet werden, was und wieviel an Log-Ausgabe geschrieben wird.</source>
        <translation>Manages what and how much log output is written.</translation>
    </message>
    <message>
        <source>&amp;Log-Meldungen ansehen</source>
        <translation>View &amp;log messages</translation>
    </message>
    <message>
        <source>Log-Meldungen ansehen</source>
        <translation>View log messages</translation>
    </message>
    <message>
        <source>&amp;Sessions ansehen</source>
        <translation>View s&amp;essions</translation>
    </message>
    <message>
        <source>Sessions ansehen</source>
        <translation>View sessions</translation>
    </message>
    <message>
        <source>&amp;Ueber</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Informationen zur Programmversion</source>
        <translation>Information about the program version</translation>
    </message>
</context>
<context>
    <name>BenutzerAttributeWidgetFactory</name>
    <message>
        <source>Benutzername</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Verbindungs-URL zur Datenbank</source>
        <translation>Database connection URL</translation>
    </message>
    <message>
        <source>Passwort (Wiederholung)</source>
        <translation>Password (repeat)</translation>
    </message>
    <message>
        <source>Name der Mirol-Datenbank</source>
        <translation>Name of the Mirol database</translation>
    </message>
    <message>
        <source>Anmerkungen: Die Verbindungs-URL lautet immer %1, wenn es sich um eine Verbindung auf den eigenen Rechner handelt. Den Namen der Mirol-Datenbank koennen Sie bei der Voreinstellung belassen, ausser Sie wissen einen Grund warum Sie dies nicht wollen.</source>
        <translation>Notes: The connection URL is always %1 for a connection to your own computer. You can keep the default name of the Mirol database unless you know a reason not to.</translation>
    </message>
</context>
<context>
    <name>BenutzerBearbeitenDialog</name>
    <message>
        <source>Neuen Benutzer anlegen</source>
        <translation>Create new user</translation>
    </message>
    <message>
        <source>Informationen zum Benutzer</source>
        <translation>User information</translation>
    </message>
    <message>
        <source>Passwort Aendern</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Benutzer bearbeiten</source>
        <translation>Edit user</translation>
    </message>
    <message>
        <source>Anmeldeberechtigt für GUI</source>
        <translation>May log in to the GUI</translation>
    </message>
    <message>
        <source>Anmeldeberechtigt für Web</source>
        <translation>May log in to the web</translation>
    </message>
    <message>
        <source>&amp;Mitglied waehlen</source>
        <translation>Choose &amp;member</translation>
    </message>
    <message>
        <source>Mitglied &amp;entfernen</source>
        <translation>R&amp;emove member</translation>
    </message>
    <message>
        <source>Mitgliedsnummer</source>
        <translation>Member number</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Neuen Benutzer &amp;speichern</source>
        <translation>&amp;Save new user</translation>
    </message>
    <message>
        <source>Aenderungen &amp;speichern</source>
        <translation>&amp;Save changes</translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Kein Benutzername angegeben</source>
        <translation>No user name given</translation>
    </message>
    <message>
        <source>Das Feld Benutzername wurde nicht ausgefuellt.  Es wird aber benoetigt.</source>
        <translation>The field user name was not filled in.  It is required, though.</translation>
    </message>
    <message>
        <source>Benutzername zu lang</source>
        <translation>User name too long</translation>
    </message>
    <message>
        <source>Der Benutzername darf hoechstens 12 Zeichen lang sein.</source>
        <translation>The user name may be at most 12 characters long.</translation>
    </message>
    <message>
        <source>Passworteingaben stimmen nicht ueberein.</source>
        <translation>Passwords do not match.</translation>
    </message>
    <message>
        <source>Die beiden Eingaben des Passworts stimmen nicht ueberein. </source>
        <translation>The two entries of the password do not match. </translation>
    </message>
    <message>
        <source>Passworteingaben leer</source>
        <translation>Passwords empty</translation>
    </message>
    <message>
        <source>Benutzer können nicht ohne Passwort angelegt werden.</source>
        <translation>Users cannot be created without a password.</translation>
    </message>
    <message>
        <source>Bitte geben Sie das neue Passwort in beide Felder ein.</source>
        <translation>Please enter the new password into both fields.</translation>
    </message>
    <message>
        <source>Benutzername schon vergeben</source>
        <translation>User name already taken</translation>
    </message>
    <message>
        <source>Es gibt schon einen Benutzer mit dem angegebenen Namen.  Bitte waehlen Sie einen anderen Benutzernamen.</source>
        <translation>There already is a user with this name.  Please choose another user name.</translation>
    </message>
</context>
<context>
    <name>BenutzerListe</name>
    <message>
        <source>Benutzername</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>GUI</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Mitgliedsnummer</source>
        <translation>Member number</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
</context>
<context>
    <name>BenutzerSucheDialog</name>
    <message>
        <source>Benutzer suchen</source>
        <translation>Search users</translation>
    </message>
    <message>
        <source>Gefundene Benutzer, bitte einen davon auswaehlen</source>
        <translation>Users found, please choose one of them</translation>
    </message>
    <message>
        <source>Benutzer auswaehlen</source>
        <translation>Choose user</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>BenutzerSucheWidget</name>
    <message>
        <source>Anmeldeberechtigt für GUI-Anwendung</source>
        <translation>May log in to the GUI application</translation>
    </message>
    <message>
        <source>Egal?</source>
        <translation>Any?</translation>
    </message>
    <message>
        <source>Mitgliedsnummer</source>
        <translation>Member number</translation>
    </message>
    <message>
        <source>Anmeldeberechtigt für Webschnittstelle</source>
        <translation>May log in to the web interface</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Suchfelder &amp;zuruecksetzen</source>
        <translation>&amp;Reset search fields</translation>
    </message>
</context>
<context>
    <name>BenutzerVerwaltung</name>
    <message>
        <source>Benutzer suchen</source>
        <translation>Search users</translation>
    </message>
    <message>
        <source>Moeglicherweise durch Neu, Bearbeiten oder Loeschen veraendertes Suchergebnis</source>
        <translation>Search result, possibly changed by New, Edit or Delete</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Passwort zuruecksetzen</source>
        <translation>Reset &amp;password</translation>
    </message>
    <message>
        <source>Loesch&amp;en</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Datenberechtigungen bearbeiten</source>
        <translation>Edit data &amp;permissions</translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Benutzerverwaltung</source>
        <translation>User administration</translation>
    </message>
    <message>
        <source>Root darf nicht geloescht werden</source>
        <translation>Root must not be deleted</translation>
    </message>
    <message>
        <source>Der root-Benutzer kann nicht geloescht werden.</source>
        <translation>The root user cannot be deleted.</translation>
    </message>
    <message>
        <source>Benutzer wirklich loeschen?</source>
        <translation>Really delete user?</translation>
    </message>
    <message>
        <source>Wollen Sie den Benutzer %1 wirklich loeschen?

 Falls Sie mit Ja antworten, kann er nicht mehr wiederhergestellt werden. Dies gilt auch für eventuell vorhandene Berechtigungen.</source>
        <translation>Do you really want to delete the user %1?

 If you answer Yes, the user cannot be restored. This also holds for any permissions the user has.</translation>
    </message>
    <message>
        <source>Root darf nicht zurueckgesetzt werden</source>
        <translation>Root must not be reset</translation>
    </message>
    <message>
        <source>Das Passwort des root-Benutzers kann hier nicht zurueckgesetzt werden.</source>
        <translation>The password of the root user cannot be reset here.</translation>
    </message>
    <message>
        <source>Passwort wirklich zuruecksetzen?</source>
        <translation>Really reset password?</translation>
    </message>
    <message>
        <source>Wollen Sie das Passwort des Benutzers %1 wirklich zuruecksetzen?</source>
        <translation>Do you really want to reset the password of the user %1?</translation>
    </message>
    <message>
        <source>Passwort erfolgreich zurueckgesetzt</source>
        <translation>Password reset</translation>
    </message>
    <message>
        <source>Das Passwort des Benutzers %1 wurde auf %2 gesetzt.

Es sollte baldmoeglichst geaendert werden.</source>
        <translation>The password of the user %1 was set to %2.

It should be changed as soon as possible.</translation>
    </message>
</context>
<context>
    <name>BerechtigungsModusDialog</name>
    <message>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>Die Einstellung %1 ist mehrfach vorhanden.  Bitte kontaktieren Sie den Administrator.</source>
        <translation>The setting %1 exists more than once.  Please contact the administrator.</translation>
    </message>
    <message>
        <source>Berechtigungen ein- oder ausschalten</source>
        <translation>Switch permissions on or off</translation>
    </message>
    <message>
        <source>Aenderungen &amp;speichern</source>
        <translation>&amp;Save changes</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>CSVDataExporter</name>
    <message>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>Erwartete Spalte nicht vorhanden: %1</source>
        <translation>Expected column missing: %1</translation>
    </message>
    <message>
        <source>Kann Datei nicht oeffnen</source>
        <translation>Cannot open file</translation>
    </message>
    <message>
        <source>Die Datei %1 kann leider nicht geoeffnet bzw. angelegt werden.</source>
        <translation>The file %1 could not be opened or created.</translation>
    </message>
</context>
<context>
    <name>DataExporter</name>
    <message>
        <source>Kann Datei nicht oeffnen</source>
        <translation>Cannot open file</translation>
    </message>
    <message>
        <source>Die Datei %1 kann leider nicht geoeffnet bzw. angelegt werden.</source>
        <translation>The file %1 could not be opened or created.</translation>
    </message>
    <message>
        <source>Datenmodell-Information fehlerhaft</source>
        <translation>Faulty data model information</translation>
    </message>
    <message>
        <source>Die Datenmodell-Informationen (Version etc.) konnten nicht sauber geladen werden. 

Bitte kontaktieren Sie den Administrator.</source>
        <translation>The data model information (version etc.) could not be loaded properly. 

Please contact the administrator.</translation>
    </message>
    <message>
        <source>Die Datenmodellversion fehlt auf der Datenbank. Bitte kontaktieren Sie den Administrator.</source>
        <translation>The data model version is missing in the database. Please contact the administrator.</translation>
    </message>
    <message>
        <source>Die Generatorversion fehlt auf der Datenbank. Bitte kontaktieren Sie den Administrator.</source>
        <translation>The generator version is missing in the database. Please contact the administrator.</translation>
    </message>
</context>
<context>
    <name>DateLineEdit</name>
    <message>
        <source>Datum falsch angegeben</source>
        <translation>Invalid date</translation>
    </message>
    <message>
        <source>Die Eingabe %1 ist kein gueltiges Datum.

Bitte geben Sie das Datum im Format dd.mm.yyyy an.</source>
        <translation>The input %1 is not a valid date.

Please enter the date in the format dd.mm.yyyy.</translation>
    </message>
</context>
<context>
    <name>EditDialog</name>
    <message>
        <source>Aenderungen &amp;speichern</source>
        <translation>&amp;Save changes</translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>EventLogCategoryChooseDialog</name>
    <message>
        <source>Choose a category</source>
        <translation>Choose a category</translation>
    </message>
    <message>
        <source>Kategorie &amp;waehlen</source>
        <translation>&amp;Choose category</translation>
    </message>
    <message>
        <source>&amp;Keine Kategorie waehlen</source>
        <translation>&amp;No category</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>EventLogCategoryList</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>EventLogEditDialog</name>
    <message>
        <source>&amp;Kategorie waehlen</source>
        <translation>Choose &amp;category</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Code-Standort</source>
        <translation>Code location</translation>
    </message>
    <message>
        <source>Level-Operand</source>
        <translation>Level operand</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Ausgabe auf Konsole</source>
        <translation>Output to console</translation>
    </message>
    <message>
        <source>Ausgabe in EventLog-Tabelle</source>
        <translation>Output to EventLog table</translation>
    </message>
    <message>
        <source>Kein Log-Level angegeben</source>
        <translation>No log level given</translation>
    </message>
    <message>
        <source>Falls ein Log-Level-Operand angegeben wird, muss auch ein Log-Level angegeben werden.</source>
        <translation>If a log level operand is given, a log level must be given too.</translation>
    </message>
    <message>
        <source>Illegaler Log-Level-Operand</source>
        <translation>Illegal log level operand</translation>
    </message>
    <message>
        <source>Als Log-Level-Operand duerfen nur &lt;,&lt;=,=,&gt;=,&gt; verwendet werden.</source>
        <translation>Only &lt;,&lt;=,=,&gt;=,&gt; may be used as log level operand.</translation>
    </message>
    <message>
        <source>Kein Log-Level-Operand angegeben</source>
        <translation>No log level operand given</translation>
    </message>
    <message>
        <source>Falls ein Log-Level angegeben wird, muss auch ein Log-Level-Operand angegeben werden.</source>
        <translation>If a log level is given, a log level operand must be given too.</translation>
    </message>
    <message>
        <source>Log-Level nicht korrekt eingegeben</source>
        <translation>Log level entered incorrectly</translation>
    </message>
    <message>
        <source>Der Log-Level ist eine ganze Zahl, ueblicherweise im Bereich 0 bis 9.</source>
        <translation>The log level is a whole number, usually between 0 and 9.</translation>
    </message>
</context>
<context>
    <name>EventLogList</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Log-Level</source>
        <translation>Log level</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>EventLogSearchWidget</name>
    <message>
        <source>Bitte geben Sie eine gueltige Zahl ein, oder lassen Sie das Feld leer.</source>
        <translation>Please enter a valid number, or leave the field empty.</translation>
    </message>
    <message>
        <source>Von-Zeitstempel nicht korrekt eingegeben</source>
        <translation>From time stamp entered incorrectly</translation>
    </message>
    <message>
        <source>Der als Von-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation>The text %1 given as from time stamp is not a correct time stamp. 

</translation>
    </message>
    <message>
        <source>Bis-Zeitstempel nicht korrekt eingegeben</source>
        <translation>To time stamp entered incorrectly</translation>
    </message>
    <message>
        <source>Der als Bis-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation>The text %1 given as to time stamp is not a correct time stamp. 

</translation>
    </message>
    <message>
        <source>Von-Level ist keine Zahl</source>
        <translation>From level is not a number</translation>
    </message>
    <message>
        <source>Bis-Level ist keine Zahl</source>
        <translation>To level is not a number</translation>
    </message>
    <message>
        <source>Von-Id ist keine Zahl</source>
        <translation>From id is not a number</translation>
    </message>
    <message>
        <source>Bis-Id ist keine Zahl</source>
        <translation>To id is not a number</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Zeitstempel &gt;=</source>
        <translation>Time stamp &gt;=</translation>
    </message>
    <message>
        <source>und &lt;=</source>
        <translation>and &lt;=</translation>
    </message>
    <message>
        <source>&amp;Kategorie Waehlen</source>
        <translation>Choose &amp;category</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Log-Level &gt;=</source>
        <translation>Log level &gt;=</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>ID &gt;=</source>
        <translation>ID &gt;=</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>EventLogSettingsList</name>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Code-Standort</source>
        <translation>Code location</translation>
    </message>
    <message>
        <source>Level-Operand</source>
        <translation>Level operand</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Konsolenausgabe</source>
        <translation>Console output</translation>
    </message>
    <message>
        <source>Datenbankausgabe</source>
        <translation>Database output</translation>
    </message>
</context>
<context>
    <name>EventLogViewDialog</name>
    <message>
        <source>Logeintrag ansehen</source>
        <translation>View log entry</translation>
    </message>
    <message>
        <source>Zehn Eintraeger v&amp;or</source>
        <translation>Ten entries f&amp;orward</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Logeintrag importiert</source>
        <translation>Log entry imported</translation>
    </message>
    <message>
        <source>Code-Standort</source>
        <translation>Code location</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>HilfeUeberDialog</name>
    <message>
        <source>Informationen zu Mirol</source>
        <translation>About Mirol</translation>
    </message>
    <message>
        <source>Nicht bekannt</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Programmversion:</source>
        <translation>Program version:</translation>
    </message>
    <message>
        <source>SVN-Version:</source>
        <translation>SVN version:</translation>
    </message>
    <message>
        <source>Datenmodell-Version:</source>
        <translation>Data model version:</translation>
    </message>
    <message>
        <source>Datenmodellgenerator-Version:</source>
        <translation>Data model generator version:</translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>ImpExpSchema</name>
    <message>
        <source>Die Entitaet ist nicht bekannt.</source>
        <translation>Unknown entity.</translation>
    </message>
    <message>
        <source>Eine Entitaet (Tabelle) namens %1 gibt es im Datenmodell nicht.</source>
        <translation>The data model has no entity (table) named %1.</translation>
    </message>
    <message>
        <source>Fehlerhafte Verweiskette</source>
        <translation>Faulty chain of references</translation>
    </message>
    <message>
        <source>Attribut nicht vorhanden</source>
        <translation>Attribute missing</translation>
    </message>
    <message>
        <source>In der Tabelle %1 gibt es kein Attribut namens %2.Bitte pruefen Sie Ihre Spaltenueberschriften in der Schemazeile.</source>
        <translation>The table %1 has no attribute named %2. Please check the column headers of the schema line.</translation>
    </message>
    <message>
        <source>Eine Spaltenueberschrift der Form a.b.c kennzeichnet eine Kette von Verweisen auf andere Tabelle, um das Ziel eines Verweises eindeutig bestimmen zu koennen. Nur das letzte Glied einer solchen Kette darf ein Attribut bezeichnen, das keinen Verweis darstellt.  Diese Regel wurde hier verletzt.Bitte ueberpruefen Sie das Glied %1 in der Schemazeile zur Tabelle %2.</source>
        <translation>A column header of the form a.b.c names a chain of references to other tables, so that the target of a reference can be determined unambiguously. Only the last link of such a chain may name an attribute that is no reference.  This rule was broken here. Please check the link %1 in the schema line of the table %2.</translation>
    </message>
    <message>
        <source>Eine Spaltenueberschrift der Form a.b.c kennzeichnet eine Kette von Verweisen auf andere Tabelle, um das Ziel eines Verweises eindeutig bestimmen zu koennen. Das letzte Glied einer solchen Kette muss ein Attribut bezeichnen, das keinen Verweis darstellt.  Diese Regel wurde hier verletzt.Bitte ueberpruefen Sie das Glied %1 in der Schemazeile zur Tabelle %2.</source>
        <translation>A column header of the form a.b.c names a chain of references to other tables, so that the target of a reference can be determined unambiguously. The last link of such a chain must name an attribute that is no reference.  This rule was broken here. Please check the link %1 in the schema line of the table %2.</translation>
    </message>
    <message>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>FK-Attribute %1 without Entity</source>
        <translation>FK-Attribute %1 without Entity</translation>
    </message>
    <message>
        <source>Attribut doppelt angegeben</source>
        <translation>Attribute given twice</translation>
    </message>
    <message>
        <source>In der Schemazeile zur Tabelle %1 gibt es einen doppelten Eintrag.  Bitte ueberpruefen Sie diese Zeile.</source>
        <translation>The schema line of the table %1 holds an entry twice.  Please check this line.</translation>
    </message>
</context>
<context>
    <name>KonfigurationWidgetFactory</name>
    <message>
        <source>Berechtigungsmodus</source>
        <translation>Permission mode</translation>
    </message>
</context>
<context>
    <name>Kontextzeile</name>
    <message>
        <source>Verbindung mit Benutzer %1 zu %2</source>
        <translation>Connected as user %1 to %2</translation>
    </message>
    <message>
        <source>Kein Verein ausgewaehlt</source>
        <translation>No club selected</translation>
    </message>
    <message>
        <source>Aktueller Verein: </source>
        <translation>Current club: </translation>
    </message>
    <message>
        <source>Verein ohne Vereinsnamen</source>
        <translation>Club without a name</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
</context>
<context>
    <name>LogBrowser</name>
    <message>
        <source>&amp;Ansehen</source>
        <translation>&amp;View</translation>
    </message>
</context>
<context>
    <name>LogEintragViewer</name>
    <message>
        <source>&amp;Erster Eintrag</source>
        <translation>&amp;First entry</translation>
    </message>
    <message>
        <source>Zehn Eintraege &amp;zurueck</source>
        <translation>Ten entries &amp;back</translation>
    </message>
    <message>
        <source>&amp;Vorheriger Eintrag</source>
        <translation>&amp;Previous entry</translation>
    </message>
    <message>
        <source>&amp;Session Ansehen</source>
        <translation>View &amp;session</translation>
    </message>
    <message>
        <source>&amp;Letzter Eintrag</source>
        <translation>&amp;Last entry</translation>
    </message>
    <message>
        <source>&amp;Naechster Eintrag</source>
        <translation>&amp;Next entry</translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>LogRegelTab</name>
    <message>
        <source>Hi&amp;nzufuegen</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Neue Einstellungen anlegen</source>
        <translation>Create new settings</translation>
    </message>
    <message>
        <source>Informationen zur Einstellung</source>
        <translation>Settings information</translation>
    </message>
    <message>
        <source>Einstellungen bearbeiten</source>
        <translation>Edit settings</translation>
    </message>
    <message>
        <source>Neue Einstellungen &amp;speichern</source>
        <translation>&amp;Save new settings</translation>
    </message>
</context>
<context>
    <name>LogSettingsAdminDialog</name>
    <message>
        <source>Log-Einstellungen</source>
        <translation>Log settings</translation>
    </message>
</context>
<context>
    <name>LogSuchFormular</name>
    <message>
        <source>Session &amp;Waehlen</source>
        <translation>Choose se&amp;ssion</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Suche &amp;zuruecksetzen</source>
        <translation>&amp;Reset search</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Wirklich loeschen?</source>
        <translation>Really delete?</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich gemaess der Selektion in den Suchfeldern %1 Logeintraege loeschen?  Bitte beachten Sie:

Falls keine Suchkriterien angegeben sind, werden ALLE Logeintraege geloescht.
Die Loeschung der Logeintraege kann NICHT RUECKGÄNGIG gemacht werden.</source>
        <translation>Do you really want to delete %1 log entries as selected by the search fields?  Please note:

If no search criteria are given, ALL log entries are deleted.
The deletion of the log entries CANNOT BE UNDONE.</translation>
    </message>
    <message>
        <source>Benutzer </source>
        <translation>User </translation>
    </message>
    <message>
        <source>(ohne Benutzername)</source>
        <translation>(without user name)</translation>
    </message>
    <message>
        <source>(ohne Rechnername)</source>
        <translation>(without host name)</translation>
    </message>
    <message>
        <source>(ohne Beginn-Zeitstempel)</source>
        <translation>(without start time stamp)</translation>
    </message>
</context>
<context>
    <name>LogTabFenster</name>
    <message>
        <source>&amp;Ereignisse</source>
        <translation>&amp;Events</translation>
    </message>
    <message>
        <source>&amp;Datenbankzugriffe</source>
        <translation>&amp;Database accesses</translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>LogViewDialog</name>
    <message>
        <source>Log-Meldungen</source>
        <translation>Log messages</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>localhost</source>
        <translation>localhost</translation>
    </message>
    <message>
        <source>Anmeldung</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>&amp;Anmelden</source>
        <translation>&amp;Log in</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Benutzer nicht registriert</source>
        <translation>User not registered</translation>
    </message>
    <message>
        <source>Ein solcher Benutzer ist nicht registriert.  Bitte pruefen Sie, ob Sie sich mit dem richtigen, korrekt geschriebenen Benutzernamen angemeldet haben.

Falls dies eine lokale Installation ist, koennen Sie sich ggf. als root-Benutzer (Administrator) anmelden und den gewuenschten Benutzer ueber das Administrationsmenu anlegen.  Falls Sie sich ueber das Netz bei einer zentralen Installation anmelden wollen, kontaktieren Sie bitte ggf. den dortigen Administrator.</source>
        <translation>No such user is registered.  Please check that you logged in with the right user name, spelt correctly.

If this is a local installation, you can log in as the root user (administrator) and create the user in the administration menu.  If you want to log in to a central installation over the network, please contact its administrator.</translation>
    </message>
    <message>
        <source>Anmeldung nicht erlaubt</source>
        <translation>Login not allowed</translation>
    </message>
    <message>
        <source>Dieser Benutzer darf sich nicht an der GUI anmelden.  Eventuell ist fuer ihn nur der Webzugriff freigeschaltet.</source>
        <translation>This user may not log in to the GUI.  Perhaps only web access is enabled for this user.</translation>
    </message>
    <message>
        <source>Mirol</source>
        <translation>Mirol</translation>
    </message>
    <message>
        <source>Fehler beim Anmelden.</source>
        <translation>Login failed.</translation>
    </message>
    <message>
        <source>Ihre Anmeldung am System ist leider gescheitert. Haben Sie Ihren Benutzernamen und Ihr Passwort richtig geschrieben?</source>
        <translation>Unfortunately your login failed. Did you spell your user name and password correctly?</translation>
    </message>
    <message>
        <source>Ihre Anmeldung am System ist leider gescheitert. Es kam die folgende Fehlermeldung zurueck: 
 %1

Haben Sie Ihren Benutzernamen und Ihr Passwort richtig geschrieben?</source>
        <translation>Unfortunately your login failed. The following error message was returned: 
 %1

Did you spell your user name and password correctly?</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>&amp;Stammdaten</source>
        <translation>&amp;Master data</translation>
    </message>
    <message>
        <source>&amp;Verein</source>
        <translation>&amp;Club</translation>
    </message>
    <message>
        <source>&amp;Wettbewerb</source>
        <translation>C&amp;ompetition</translation>
    </message>
    <message>
        <source>&amp;Benutzer</source>
        <translation>&amp;User</translation>
    </message>
    <message>
        <source>&amp;Administration</source>
        <translation>&amp;Administration</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Datei auswaehlen, aus der Daten importiert werden sollen</source>
        <translation>Choose the file to import data from</translation>
    </message>
    <message>
        <source>Ggf. komprimierte CSV-Dateien (*.zip *.csv)</source>
        <translation>CSV files, possibly compressed (*.zip *.csv)</translation>
    </message>
    <message>
        <source>%1 Stunden, %2 Minuten, %3 Sekunden</source>
        <translation>%1 hours, %2 minutes, %3 seconds</translation>
    </message>
    <message>
        <source>%1 Minuten, %2 Sekunden</source>
        <translation>%1 minutes, %2 seconds</translation>
    </message>
    <message>
        <source>%1 Sekunden</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>Keine eindeutige Benutzer-Instanz gefunden</source>
        <translation>No unique user instance found</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Binaerdaten zu gross</source>
        <translation>Binary data too large</translation>
    </message>
    <message>
        <source>Sie versuchen gerade, Binaerdaten der Groesse %1 Byte auf die Datenbank zu schreiben. Die Einstellung max_allowed_packet im Abschnitt [mysqld] der mysql-Konfigurationsdatei erlaubt aber nur maximal %2 Byte. 
 Die Konfigurationsdatei heisst my.ini oder my.cnf und befindet sich im MySQL-Installationsverzeichnis, beispielsweise unter C:\Programme\MySQL Server 51.  Sind beide Dateien vorhanden, so ist my.cnf relevant.  Ist keine vorhanden, legen Sie ggf. die Datei my.cnf an.Bitte passen Sie die Einstellung an, oder kontaktieren Sie den Administrator.</source>
        <translation>You are trying to write binary data of %1 bytes to the database. The setting max_allowed_packet in the section [mysqld] of the MySQL configuration file allows at most %2 bytes, however. 
 The configuration file is called my.ini or my.cnf and lies in the MySQL installation folder, for example C:\Programme\MySQL Server 51.  If both files exist, my.cnf applies.  If neither exists, create the file my.cnf.Please adjust the setting or contact the administrator.</translation>
    </message>
    <message>
        <source>Datensatz nicht mehr vorhanden</source>
        <translation>Record no longer exists</translation>
    </message>
    <message>
        <source>Der Datensatz vom Typ %1 mit der ID %2 ist nicht mehr auf der Datenbank vorhanden.</source>
        <translation>The record of type %1 with the ID %2 no longer exists in the database.</translation>
    </message>
    <message>
        <source>Dem %1 wurde statt eines zu loeschenden Objekts ein leerer Zeiger uebergeben.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation>The %1 was given a null pointer instead of an object to delete.  Please contact your administrator.</translation>
    </message>
    <message>
        <source>Fehlende Berechtigungen</source>
        <translation>Missing permissions</translation>
    </message>
    <message>
        <source>Objekte vom Typ %1 konnten wegen fehlender Berechtigungen nicht gelesen werden.</source>
        <translation>Objects of type %1 could not be read for lack of permissions.</translation>
    </message>
    <message>
        <source>Keine Berechtigung.</source>
        <translation>No permission.</translation>
    </message>
    <message>
        <source>Sie haben keine Berechtigung, dieses Objekt vom Typ %1 auf die Datenbank zu schreiben.  Bitte pruefen Sie Ihre Berechtigungen.</source>
        <translation>You have no permission to write this object of type %1 to the database.  Please check your permissions.</translation>
    </message>
    <message>
        <source>Illegaler Attributpfad</source>
        <translation>Illegal attribute path</translation>
    </message>
    <message>
        <source>Dies ist ein interner Fehler.  Illegaler Attributpfad %1 im AttributePathController.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation>This is an internal error.  Illegal attribute path %1 in the AttributePathController.  Please contact your administrator.</translation>
    </message>
    <message>
        <source>Fehlerhaftes Berechtigungsobjekt</source>
        <translation>Faulty permission object</translation>
    </message>
    <message>
        <source>Interner Fehler: Es wurde versucht, ein Berechtigungsobjekt ohne Verein zu laden.</source>
        <translation>Internal error: an attempt was made to load a permission object without a club.</translation>
    </message>
    <message>
        <source>Fehler beim Anmelden.</source>
        <translation>Login failed.</translation>
    </message>
    <message>
        <source>Die Verbindung zur Datenbank auf %1 konnte nicht hergestellt werden.</source>
        <translation>The connection to the database on %1 could not be made.</translation>
    </message>
    <message>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Der Code %1 der Codeliste %2 fehlt in der Datenbank.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation>The code %1 of the code list %2 is missing in the database.  Please contact your administrator.</translation>
    </message>
    <message>
        <source>Die Datenbanktabelle, die Informationen ueber das Datenmodell bereitstellt hat hat einen fehlerhaften Inhalt.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation>The database table that holds the information about the data model has faulty contents.  Please contact your administrator.</translation>
    </message>
    <message>
        <source>Falsches Datenmodell</source>
        <translation>Wrong data model</translation>
    </message>
    <message>
        <source>Die vorliegende Programmversion benoetigt ein Datenmodell der Version %1, das auf der Datenbank vorliegende Datenmodell hat aber Version %2. Verwenden Sie eine veraltete Programmversion? 

Bitte kontaktieren Sie noetigenfalls Ihren Administrator.</source>
        <translation>This program version needs a data model of version %1, but the data model in the database has version %2. Are you using an outdated program version? 

If necessary, please contact your administrator.</translation>
    </message>
    <message>
        <source>Interner Datenbankfehler</source>
        <translation>Internal database error</translation>
    </message>
    <message>
        <source>Bei der Abfrage der MySQL-Einstellung %1 wurden %2 Werte zurückgegeben.  Erwartet wurde genau einer.</source>
        <translation>The query of the MySQL setting %1 returned %2 values.  Exactly one was expected.</translation>
    </message>
    <message>
        <source>Es ist ein interner Datenbankfehler aufgetreten: 

</source>
        <translation>An internal database error occurred: 

</translation>
    </message>
    <message>
        <source>

Bitte kontaktieren Sie den Administrator.</source>
        <translation>

Please contact the administrator.</translation>
    </message>
    <message>
        <source>Zeitstempel koennen als Datum dd.MM.yyyy, als Datum mit minutengenauer Zeit dd.MM.yyyy hh.mm, oder mit sekundengenauer Zeit dd.MM.yyyy hh.mm.ss eingegeben werden.  Fuehrende Nullen beim Datum duerfen weggelassen werden, statt dem Punkt bei der Zeit darf auch ein Doppelpunkt geschrieben werden.</source>
        <translation>Time stamps can be entered as a date dd.MM.yyyy, as a date with a time to the minute dd.MM.yyyy hh.mm, or with a time to the second dd.MM.yyyy hh.mm.ss.  Leading zeros of the date may be left out, and a colon may be written instead of the point in the time.</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Datei nicht lesbar</source>
        <translation>File not readable</translation>
    </message>
    <message>
        <source>Kann die Datei %1 nicht oeffnen.</source>
        <translation>Cannot open the file %1.</translation>
    </message>
    <message>
        <source>Import nicht verfuegbar</source>
        <translation>Import not available</translation>
    </message>
    <message>
        <source>Der Import von Dateien ist in dieser Programmversion noch nicht verfuegbar.</source>
        <translation>Importing files is not yet available in this program version.</translation>
    </message>
    <message>
        <source>Ein Teil der Aenderungen ist fehlgeschlagen, daher wurde keine davon gespeichert.</source>
        <translation>Part of the changes failed, so none of them was stored.</translation>
    </message>
    <message>
        <source>Eine Anweisung zur Benutzerverwaltung kann nicht innerhalb einer Transaktion ausgefuehrt werden, da der Server sie sofort festschreibt.</source>
        <translation>A user administration statement cannot run inside a transaction, since the server commits it at once.</translation>
    </message>
    <message>
        <source>Root darf nicht geloescht werden</source>
        <translation>Root must not be deleted</translation>
    </message>
    <message>
        <source>Der root-Benutzer kann nicht geloescht werden.</source>
        <translation>The root user cannot be deleted.</translation>
    </message>
    <message>
        <source>Ungueltiger Benutzername</source>
        <translation>Invalid user name</translation>
    </message>
    <message>
        <source>Der Benutzername %1 ist fuer ein Datenbankkonto nicht erlaubt.  Erlaubt sind 1 bis 50 Buchstaben, Ziffern und _.</source>
        <translation>The user name %1 is not allowed for a database account.  Allowed are 1 to 50 letters, digits and _.</translation>
    </message>
    <message>
        <source>Ein Benutzer, der nicht gespeichert ist, kann nicht geloescht werden.</source>
        <translation>A user who has not been saved cannot be deleted.</translation>
    </message>
    <message>
        <source>Fehler beim Exportieren in die Datei %1: 

</source>
        <translation>Error while exporting into the file %1: 

</translation>
    </message>
    <message>
        <source>

Daher konnten die Daten NICHT exportiert werden.Bitte beheben Sie den Fehler und versuchen Sie es nochmals.</source>
        <translation>

The data could therefore NOT be exported. Please correct the error and try again.</translation>
    </message>
    <message>
        <source>Dateiformat nicht unterstuetzt</source>
        <translation>File format not supported</translation>
    </message>
    <message>
        <source>Es kann nur in die Dateiformate csv und zip exportiert werden.  Bitte waehlen Sie eine Datei aus, die entweder die Endung .csv oder die Endung .zip hat.</source>
        <translation>Exports can only be written as csv or zip files.  Please choose a file ending either in .csv or in .zip.</translation>
    </message>
    <message>
        <source>Dateiname fuer Export waehlen</source>
        <translation>Choose a file name for the export</translation>
    </message>
    <message>
        <source>Konnte temporaeres Verzeichnis nicht schreiben</source>
        <translation>Could not write the temporary directory</translation>
    </message>
    <message>
        <source>Der Versuch, im Verzeichnis %1 ein temporaeres Verzeichnis %2 anzulegen und darauf zuzugreifen ist gescheitert. 

Daher konnte die gewuenschte Aktion nicht ausgefuehrt werden.</source>
        <translation>Creating and entering a temporary directory %2 in the directory %1 failed. 

The requested action could therefore not be carried out.</translation>
    </message>
    <message>
        <source>Konnte nicht auf Verzeichnis zugreifen.</source>
        <translation>Could not access the directory.</translation>
    </message>
    <message>
        <source>Der Versuch auf das Basisverzeichnis von %1 zuzugreifen ist gescheitert. 

Daher konnte die gewuenschte Aktion nicht ausgefuehrt werden.</source>
        <translation>Accessing the base directory of %1 failed. 

The requested action could therefore not be carried out.</translation>
    </message>
    <message>
        <source>Loeschen der temporaeren Dateien fehlgeschlagen.</source>
        <translation>Deleting the temporary files failed.</translation>
    </message>
    <message>
        <source>Waehrend des Exports wurde das temporaere Verzeichnis %1 angelegt. Das Loeschen desselben ist fehlgeschlagen.</source>
        <translation>The temporary directory %1 was created during the export. Deleting it failed.</translation>
    </message>
    <message>
        <source>Datei nicht schreibbar</source>
        <translation>File not writable</translation>
    </message>
    <message>
        <source>Kann die Datei %1 nicht zum Schreiben oeffnen.</source>
        <translation>Cannot open the file %1 for writing.</translation>
    </message>
    <message>
        <source>Falsches Dateiformat</source>
        <translation>Wrong file format</translation>
    </message>
    <message>
        <source>Es koennen nur csv-Dateien mit der Endung .csv sowie ZIP-Dateien mit der Endung .zip importiert werden.  Die Datei %1 hat somit keine unterstuetzte Endung.</source>
        <translation>Only csv files ending in .csv and ZIP files ending in .zip can be imported.  The file %1 has no supported ending.</translation>
    </message>
    <message>
        <source>Der Import aus dem Archivformat %1 wird nicht unterstuetzt.</source>
        <translation>Importing from the archive format %1 is not supported.</translation>
    </message>
    <message>
        <source>Mehrere csv-Dateien</source>
        <translation>Several csv files</translation>
    </message>
    <message>
        <source>Das zu importierende Archiv enthaelt mehrere csv-Dateien. Das ist nicht erlaubt.</source>
        <translation>The archive to import holds several csv files. That is not allowed.</translation>
    </message>
    <message>
        <source>Keine csv-Datei gefunden</source>
        <translation>No csv file found</translation>
    </message>
    <message>
        <source>Das zu importierende Archiv enthaelt anscheinend keine csv-Datei.</source>
        <translation>The archive to import seems to hold no csv file.</translation>
    </message>
    <message>
        <source>Der Export in das Archivformat %1 wird nicht unterstuetzt.</source>
        <translation>Exporting into the archive format %1 is not supported.</translation>
    </message>
    <message>
        <source>Fehler beim Ueberschreiben</source>
        <translation>Error while overwriting</translation>
    </message>
    <message>
        <source>Das bereits existierende Archiv %1 konnte nicht ueberschrieben werden.</source>
        <translation>The existing archive %1 could not be overwritten.</translation>
    </message>
    <message>
        <source>Kann Datei nicht öffnen.</source>
        <translation>Cannot open file.</translation>
    </message>
    <message>
        <source>Die temporäre Datei %1 konnte leider nicht geöffnet werden.</source>
        <translation>The temporary file %1 could not be opened.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Beim Umgang mit dem Archiv ist folgender Fehler aufgetreten: %1

 Der Rueckgabewert war %2, der Fehlercode %3.</source>
        <translation>The following error occurred while handling the archive: %1

 The return value was %2, the error code %3.</translation>
    </message>
    <message>
        <source>Beim Umgang mit dem Archiv ist folgender Fehler aufgetreten: %1

 Der Fehlercode war %2.</source>
        <translation>The following error occurred while handling the archive: %1

 The error code was %2.</translation>
    </message>
    <message>
        <source>Spalte %1 beim internen Spaltentausch nicht gefunden.</source>
        <translation>Column %1 not found when replacing columns internally.</translation>
    </message>
</context>
<context>
    <name>QueryLogEditDialog</name>
    <message>
        <source>Art der Abfrage</source>
        <translation>Kind of query</translation>
    </message>
    <message>
        <source>Betroffene Entitaet</source>
        <translation>Entity concerned</translation>
    </message>
    <message>
        <source>Ausgabe auf Konsole</source>
        <translation>Output to console</translation>
    </message>
    <message>
        <source>Ausgabe in QueryLog-Tabelle</source>
        <translation>Output to QueryLog table</translation>
    </message>
</context>
<context>
    <name>QueryLogList</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Location</translation>
    </message>
    <message>
        <source># Datensaetze</source>
        <translation># Records</translation>
    </message>
    <message>
        <source>Tabellen</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Abfrage</source>
        <translation>Query</translation>
    </message>
</context>
<context>
    <name>QueryLogSearchWidget</name>
    <message>
        <source>Bitte geben Sie eine gueltige Zahl ein, oder lassen Sie das Feld leer.</source>
        <translation>Please enter a valid number, or leave the field empty.</translation>
    </message>
    <message>
        <source>Von-Zeitstempel nicht korrekt eingegeben</source>
        <translation>From time stamp entered incorrectly</translation>
    </message>
    <message>
        <source>Der als Von-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation>The text %1 given as from time stamp is not a correct time stamp. 

</translation>
    </message>
    <message>
        <source>Bis-Zeitstempel nicht korrekt eingegeben</source>
        <translation>To time stamp entered incorrectly</translation>
    </message>
    <message>
        <source>Der als Bis-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation>The text %1 given as to time stamp is not a correct time stamp. 

</translation>
    </message>
    <message>
        <source>Anzahl Datensaetze Von ist keine Zahl</source>
        <translation>Number of records from is not a number</translation>
    </message>
    <message>
        <source>Anzahl Datensaetze Bis ist keine Zahl</source>
        <translation>Number of records to is not a number</translation>
    </message>
    <message>
        <source>Von-Id ist keine Zahl</source>
        <translation>From id is not a number</translation>
    </message>
    <message>
        <source>Bis-Id ist keine Zahl</source>
        <translation>To id is not a number</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Zeitstempel &gt;=</source>
        <translation>Time stamp &gt;=</translation>
    </message>
    <message>
        <source>und &lt;=</source>
        <translation>and &lt;=</translation>
    </message>
    <message>
        <source>Betroffene Tabellen</source>
        <translation>Tables concerned</translation>
    </message>
    <message>
        <source>Anzahl Datensaetze &gt;=</source>
        <translation>Number of records &gt;=</translation>
    </message>
    <message>
        <source>Infos</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>ID &gt;=</source>
        <translation>ID &gt;=</translation>
    </message>
    <message>
        <source>Abfrage</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>Standort im Code</source>
        <translation>Location in code</translation>
    </message>
    <message>
        <source>Abfrageart</source>
        <translation>Kind of query</translation>
    </message>
</context>
<context>
    <name>QueryLogSettingsList</name>
    <message>
        <source>Art der Abfrage</source>
        <translation>Kind of query</translation>
    </message>
    <message>
        <source>Betroffene Entitaet</source>
        <translation>Entity concerned</translation>
    </message>
    <message>
        <source>Konsolenausgabe</source>
        <translation>Console output</translation>
    </message>
    <message>
        <source>Datenbank-Ausgabe</source>
        <translation>Database output</translation>
    </message>
</context>
<context>
    <name>QueryLogViewDialog</name>
    <message>
        <source>Logeintrag ansehen</source>
        <translation>View log entry</translation>
    </message>
    <message>
        <source>Zehn Eintraege v&amp;or</source>
        <translation>Ten entries f&amp;orward</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Logeintrag importiert</source>
        <translation>Log entry imported</translation>
    </message>
    <message>
        <source>Abfrage-Art</source>
        <translation>Kind of query</translation>
    </message>
    <message>
        <source>Anzahl Datensaetze</source>
        <translation>Number of records</translation>
    </message>
    <message>
        <source>Code-Standort</source>
        <translation>Code location</translation>
    </message>
    <message>
        <source>Tabellen</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Extra-Info</source>
        <translation>Extra info</translation>
    </message>
    <message>
        <source>Abfrage</source>
        <translation>Query</translation>
    </message>
</context>
<context>
    <name>SessionAdminDialog</name>
    <message>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
</context>
<context>
    <name>SessionChooseDialog</name>
    <message>
        <source>Session auswaehlen</source>
        <translation>Choose session</translation>
    </message>
    <message>
        <source>Gefundene Sessions, bitte eine davon auswaehlen</source>
        <translation>Sessions found, please choose one of them</translation>
    </message>
    <message>
        <source>Aus&amp;waehlen</source>
        <translation>&amp;Select</translation>
    </message>
    <message>
        <source>&amp;Keine auswaehlen</source>
        <translation>&amp;None</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>SessionList</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Gestartet</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>Beendet</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Rueckgabewert</source>
        <translation>Return value</translation>
    </message>
</context>
<context>
    <name>SessionSearchWidget</name>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Start ab</source>
        <translation>Start from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Ende ab</source>
        <translation>End from</translation>
    </message>
    <message>
        <source>ID &gt;=</source>
        <translation>ID &gt;=</translation>
    </message>
    <message>
        <source>und &lt;=</source>
        <translation>and &lt;=</translation>
    </message>
    <message>
        <source>Betriebssystem</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>der Version</source>
        <translation>of version</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Programmversion</source>
        <translation>Program version</translation>
    </message>
    <message>
        <source>Datenmodellversion</source>
        <translation>Data model version</translation>
    </message>
    <message>
        <source>Generatorversion</source>
        <translation>Generator version</translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Verbindung zu</source>
        <translation>Connection to</translation>
    </message>
    <message>
        <source>Rückgabecode</source>
        <translation>Return code</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gueltige Zahl ein, oder lassen Sie das Feld leer.</source>
        <translation>Please enter a valid number, or leave the field empty.</translation>
    </message>
    <message>
        <source>Start-Ab-Zeitstempel nicht korrekt eingegeben</source>
        <translation>Start-from time stamp entered incorrectly</translation>
    </message>
    <message>
        <source>Der als Start-Ab-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation>The text %1 given as start-from time stamp is not a correct time stamp. 

</translation>
    </message>
    <message>
        <source>Start-Bis-Zeitstempel nicht korrekt eingegeben</source>
        <translation>Start-to time stamp entered incorrectly</translation>
    </message>
    <message>
        <source>Der als Start-Bis-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation>The text %1 given as start-to time stamp is not a correct time stamp. 

</translation>
    </message>
    <message>
        <source>End-Ab-Zeitstempel nicht korrekt eingegeben</source>
        <translation>End-from time stamp entered incorrectly</translation>
    </message>
    <message>
        <source>Der als End-Ab-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation>The text %1 given as end-from time stamp is not a correct time stamp. 

</translation>
    </message>
    <message>
        <source>End-Bis-Zeitstempel nicht korrekt eingegeben</source>
        <translation>End-to time stamp entered incorrectly</translation>
    </message>
    <message>
        <source>Der als End-Bis-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. 

</source>
        <translation>The text %1 given as end-to time stamp is not a correct time stamp. 

</translation>
    </message>
    <message>
        <source>Von-Id ist keine Zahl</source>
        <translation>From id is not a number</translation>
    </message>
    <message>
        <source>Bis-Id ist keine Zahl</source>
        <translation>To id is not a number</translation>
    </message>
    <message>
        <source>Rückgabecode ist keine Zahl</source>
        <translation>Return code is not a number</translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Suche &amp;zuruecksetzen</source>
        <translation>&amp;Reset search</translation>
    </message>
</context>
<context>
    <name>SessionViewDialog</name>
    <message>
        <source>Session ansehen</source>
        <translation>View session</translation>
    </message>
    <message>
        <source>Zehn Eintraege v&amp;or</source>
        <translation>Ten entries f&amp;orward</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Verbindung zu</source>
        <translation>Connection to</translation>
    </message>
    <message>
        <source>Gestartet</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>Beendet</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>Betriebssystem</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Rückgabewert</source>
        <translation>Return value</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Datenmodellversion</source>
        <translation>Data model version</translation>
    </message>
    <message>
        <source>Programmversion</source>
        <translation>Program version</translation>
    </message>
    <message>
        <source>Generatorversion</source>
        <translation>Generator version</translation>
    </message>
    <message>
        <source>Importiert</source>
        <translation>Imported</translation>
    </message>
</context>
<context>
    <name>VDBAttributeWidgetFactory</name>
    <message>
        <source>Ausgehend vom Verein</source>
        <translation>Starting from the club</translation>
    </message>
    <message>
        <source>&amp;Verein auswaehlen</source>
        <translation>Choose &amp;club</translation>
    </message>
    <message>
        <source>ist dem Benutzer </source>
        <translation>the user </translation>
    </message>
    <message>
        <source>(ohne Benutzername)</source>
        <translation>(without user name)</translation>
    </message>
    <message>
        <source>das</source>
        <translation>is allowed</translation>
    </message>
    <message>
        <source>von Objekten des Typs</source>
        <translation>on objects of the type</translation>
    </message>
    <message>
        <source>mit dem Zugriffsrecht</source>
        <translation>with the access right</translation>
    </message>
    <message>
        <source>erlaubt.</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>VDBBearbeitenDialog</name>
    <message>
        <source>Neue Berechtigung anlegen</source>
        <translation>Create new permission</translation>
    </message>
    <message>
        <source>Informationen zur Berechtigung</source>
        <translation>Permission information</translation>
    </message>
    <message>
        <source>Berechtigung bearbeiten</source>
        <translation>Edit permission</translation>
    </message>
    <message>
        <source>Neue Berechtigung &amp;speichern</source>
        <translation>&amp;Save new permission</translation>
    </message>
    <message>
        <source>Kein Verein angegeben</source>
        <translation>No club given</translation>
    </message>
    <message>
        <source>Bitte waehlen Sie einen Verein aus, fuer den die Berechtigung gelten soll.  Je nach gewaehltem Zugriffsrecht kann diese Berechtigung auch den Zugriff auf Untervereine und deren Mitglieder ermoeglichen.</source>
        <translation>Please choose the club the permission applies to.  Depending on the chosen access right the permission may also give access to sub-clubs and their members.</translation>
    </message>
    <message>
        <source>Keine Berechtigungsart angegeben</source>
        <translation>No kind of permission given</translation>
    </message>
    <message>
        <source>Bitte geben Sie an, ob die Berechtigung fuer das Lesen oder das Lesen und Schreiben gilt.</source>
        <translation>Please state whether the permission applies to reading or to reading and writing.</translation>
    </message>
    <message>
        <source>Kein Objekttyp angegeben</source>
        <translation>No object type given</translation>
    </message>
    <message>
        <source>Bitte geben Sie an, fuer welche Arten von Objekten die Berechtigung gelten soll.</source>
        <translation>Please state the kinds of objects the permission applies to.</translation>
    </message>
    <message>
        <source>Kein Zugriffsrecht angegeben</source>
        <translation>No access right given</translation>
    </message>
    <message>
        <source>Bitte geben Sie das Zugriffsrecht an.  Es legt fest, auf welche Datenobjekte (ausgehend vom gewaehlten Verein)jemand zugreifen darf.  Damit kann zum Beispiel festgelegt werden dass der Dachverband nicht auf Clubmitglieder zugreifen darf.</source>
        <translation>Please give the access right.  It determines which data objects (starting from the chosen club) someone may access.  This way it can be laid down, for example, that the umbrella association may not access club members.</translation>
    </message>
</context>
<context>
    <name>VDBListe</name>
    <message>
        <source>Vereinsnummer</source>
        <translation>Club number</translation>
    </message>
    <message>
        <source>Vereinsname</source>
        <translation>Club name</translation>
    </message>
    <message>
        <source>Berechtigungsart</source>
        <translation>Kind of permission</translation>
    </message>
    <message>
        <source>Objekttyp</source>
        <translation>Object type</translation>
    </message>
    <message>
        <source>Zugriffsrecht</source>
        <translation>Access right</translation>
    </message>
</context>
<context>
    <name>VDBVerwaltung</name>
    <message>
        <source>Alle Datenberechtigungen des Benutzers</source>
        <translation>All data permissions of the user</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Ansehen</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Loeschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Verwaltung der Datenberechtigungen</source>
        <translation>Data permission administration</translation>
    </message>
</context>
</TS>
