<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>ActionFactory</name>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="26"/>
        <source>Daten &amp;importieren</source>
        <translation>&amp;Import data</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="26"/>
        <source>Ctrl+I</source>
        <comment>Tastenkombination importieren</comment>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="32"/>
        <source>&amp;Verein</source>
        <translation>&amp;Club</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="38"/>
        <source>&amp;Mitglieder des Vereins</source>
        <translation>Club &amp;members</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="44"/>
        <source>Vereinshierarchie</source>
        <translation>Club hierarchy</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="50"/>
        <source>Mitglieder der Vereins&amp;hierarchie</source>
        <translation>Members of the club &amp;hierarchy</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="56"/>
        <source>Funktionstraeger</source>
        <translation>Office holders</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="62"/>
        <source>Alle &amp;fachlichen Daten</source>
        <translation>All &amp;business data</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="68"/>
        <source>Alle &amp;technische Daten</source>
        <translation>All &amp;technical data</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="74"/>
        <source>Datenberechtigungen</source>
        <translation>Data permissions</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="80"/>
        <source>&amp;Alle Daten</source>
        <translation>&amp;All data</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="86"/>
        <source>&amp;Neu Anmelden</source>
        <translation>&amp;Log in again</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="92"/>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="92"/>
        <source>Ctrl+Q</source>
        <comment>Tastenkombination Programm beenden</comment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="98"/>
        <source>&amp;Mitgliederverwaltung</source>
        <translation>&amp;Member administration</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="98"/>
        <source>Ctrl+M</source>
        <comment>Tastenkombination oeffnen Mitgliederverwaltung</comment>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="99"/>
        <source>Oeffnet die Mitgliederverwaltung</source>
        <translation>Opens the member administration</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="104"/>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="134"/>
        <source>A&amp;nlegen</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="105"/>
        <source>Legt einen neuen Verein an</source>
        <translation>Creates a new club</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="110"/>
        <source>Aus&amp;waehlen</source>
        <translation>&amp;Select</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="111"/>
        <source>Waehlt einen Verein aus und holt ihn in den Kontext</source>
        <translation>Selects a club and makes it the current club</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="116"/>
        <source>&amp;Ansehen</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="117"/>
        <source>Oeffnet die Daten eines Vereins zum nur lesenden Betrachten</source>
        <translation>Opens the data of a club for viewing only</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="122"/>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="123"/>
        <source>Oeffnet die Daten eines Vereins zum Aendern</source>
        <translation>Opens the data of a club for editing</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="128"/>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="146"/>
        <source>&amp;Loeschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="129"/>
        <source>Loescht einen Verein</source>
        <translation>Deletes a club</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="134"/>
        <source>Ctrl+N</source>
        <comment>Tastenkombination neuer Wettbewerb</comment>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="135"/>
        <source>Oeffnet einen neuen Wettbewerb</source>
        <translation>Opens a new competition</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="140"/>
        <source>&amp;Oeffnen</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="140"/>
        <source>Ctrl+O</source>
        <comment>Tastenkombination oeffnen Wettbewerb</comment>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="141"/>
        <source>Oeffnet einen Wettbewerb</source>
        <translation>Opens a competition</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="146"/>
        <source>Ctrl+W</source>
        <comment>Tastenkombination loeschen Wettbewerb</comment>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="147"/>
        <source>Loescht einen Wettbewerb</source>
        <translation>Deletes a competition</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="152"/>
        <source>Eigene &amp;Datenberechtigungen Ansehen</source>
        <translation>View own &amp;data permissions</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="153"/>
        <source>Eigene Berechtigungen ansehen</source>
        <translation>View own permissions</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="158"/>
        <source>&amp;Passwort Aendern</source>
        <translation>Change &amp;password</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="159"/>
        <source>Passwort Aendern</source>
        <translation>Change password</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="164"/>
        <source>&amp;Benutzerverwaltung</source>
        <translation>&amp;User administration</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="165"/>
        <source>Oeffnet die Benutzerverwaltung.</source>
        <translation>Opens the user administration.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="170"/>
        <source>&amp;Datenberechtigungen ein/ausschalten</source>
        <translation>Switch &amp;data permissions on/off</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="171"/>
        <source>Aktiviert bzw. deaktiviert die Berechtigungen.</source>
        <translation>Activates or deactivates the permissions.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="176"/>
        <source>Log-&amp;Einstellungen verwalten</source>
        <translation>Manage log &amp;settings</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="177"/>
        <source>Hier kann verwaltet werden, was und wieviel an Log-Ausgabe geschrieben wird.</source>
        <translation>Manages what and how much log output is written.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="182"/>
        <source>&amp;Log-Meldungen ansehen</source>
        <translation>View &amp;log messages</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="183"/>
        <source>Log-Meldungen ansehen</source>
        <translation>View log messages</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="188"/>
        <source>&amp;Sessions ansehen</source>
        <translation>View s&amp;essions</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="189"/>
        <source>Sessions ansehen</source>
        <translation>View sessions</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="194"/>
        <source>&amp;Ueber</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="195"/>
        <source>Informationen zur Programmversion</source>
        <translation>Information about the program version</translation>
    </message>
</context>
<context>
    <name>BenutzerAttributeWidgetFactory</name>
    <message>
        <location filename="../src/gui/admin/BenutzerAttributeWidgetFactory.cpp" line="10"/>
        <source>Benutzername</source>
        <translation>User name</translation>
    </message>
    <message>
        <location filename="../src/gui/admin/BenutzerAttributeWidgetFactory.cpp" line="22"/>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../src/gui/admin/BenutzerAttributeWidgetFactory.cpp" line="36"/>
        <source>Verbindungs-URL zur Datenbank</source>
        <translation>Database connection URL</translation>
    </message>
</context>
<context>
    <name>BerechtigungsModusDialog</name>
    <message>
        <location filename="../src/gui/shell/BerechtigungsModusDialog.cpp" line="63"/>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/BerechtigungsModusDialog.cpp" line="64"/>
        <source>Die Einstellung %1 ist mehrfach vorhanden.  Bitte kontaktieren Sie den Administrator.</source>
        <translation>The setting %1 exists more than once.  Please contact the administrator.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/BerechtigungsModusDialog.cpp" line="73"/>
        <source>Berechtigungen ein- oder ausschalten</source>
        <translation>Switch permissions on or off</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/BerechtigungsModusDialog.cpp" line="110"/>
        <source>Aenderungen &amp;speichern</source>
        <translation>&amp;Save changes</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/BerechtigungsModusDialog.cpp" line="113"/>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>DateLineEdit</name>
    <message>
        <location filename="../src/gui/widgets/InputFields.cpp" line="41"/>
        <source>Datum falsch angegeben</source>
        <translation>Invalid date</translation>
    </message>
    <message>
        <location filename="../src/gui/widgets/InputFields.cpp" line="42"/>
        <source>Die Eingabe %1 ist kein gueltiges Datum.

Bitte geben Sie das Datum im Format dd.mm.yyyy an.</source>
        <translation>The input %1 is not a valid date.

Please enter the date in the format dd.mm.yyyy.</translation>
    </message>
</context>
<context>
    <name>EditDialog</name>
    <message>
        <location filename="../src/gui/widgets/EditDialog.cpp" line="71"/>
        <source>Aenderungen &amp;speichern</source>
        <translation>&amp;Save changes</translation>
    </message>
    <message>
        <location filename="../src/gui/widgets/EditDialog.cpp" line="75"/>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <location filename="../src/gui/widgets/EditDialog.cpp" line="75"/>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>HilfeUeberDialog</name>
    <message>
        <location filename="../src/gui/shell/HilfeUeberDialog.cpp" line="26"/>
        <source>Informationen zu Mirol</source>
        <translation>About Mirol</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/HilfeUeberDialog.cpp" line="37"/>
        <location filename="../src/gui/shell/HilfeUeberDialog.cpp" line="38"/>
        <source>Nicht bekannt</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/HilfeUeberDialog.cpp" line="59"/>
        <source>Programmversion:</source>
        <translation>Program version:</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/HilfeUeberDialog.cpp" line="60"/>
        <source>SVN-Version:</source>
        <translation>SVN version:</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/HilfeUeberDialog.cpp" line="62"/>
        <source>Datenmodell-Version:</source>
        <translation>Data model version:</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/HilfeUeberDialog.cpp" line="63"/>
        <source>Datenmodellgenerator-Version:</source>
        <translation>Data model generator version:</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/HilfeUeberDialog.cpp" line="72"/>
        <source>S&amp;chliessen</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>KonfigurationWidgetFactory</name>
    <message>
        <location filename="../src/gui/shell/BerechtigungsModusDialog.cpp" line="29"/>
        <source>Berechtigungsmodus</source>
        <translation>Permission mode</translation>
    </message>
</context>
<context>
    <name>Kontextzeile</name>
    <message>
        <location filename="../src/gui/shell/Kontextzeile.cpp" line="34"/>
        <source>Verbindung mit Benutzer %1 zu %2</source>
        <translation>Connected as user %1 to %2</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/Kontextzeile.cpp" line="43"/>
        <source>Kein Verein ausgewaehlt</source>
        <translation>No club selected</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/Kontextzeile.cpp" line="44"/>
        <source>Aktueller Verein: </source>
        <translation>Current club: </translation>
    </message>
    <message>
        <location filename="../src/gui/shell/Kontextzeile.cpp" line="44"/>
        <source>Verein ohne Vereinsnamen</source>
        <translation>Club without a name</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/Kontextzeile.cpp" line="55"/>
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <location filename="../src/gui/shell/LoginDialog.cpp" line="29"/>
        <source>localhost</source>
        <translation>localhost</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/LoginDialog.cpp" line="48"/>
        <source>Anmeldung</source>
        <translation>Login</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/LoginDialog.cpp" line="108"/>
        <source>&amp;Anmelden</source>
        <translation>&amp;Log in</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/LoginDialog.cpp" line="113"/>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/gui/shell/GuiAnmeldung.cpp" line="11"/>
        <source>Benutzer nicht registriert</source>
        <translation>User not registered</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/GuiAnmeldung.cpp" line="12"/>
        <source>Ein solcher Benutzer ist nicht registriert.  Bitte pruefen Sie, ob Sie sich mit dem richtigen, korrekt geschriebenen Benutzernamen angemeldet haben.

Falls dies eine lokale Installation ist, koennen Sie sich ggf. als root-Benutzer (Administrator) anmelden und den gewuenschten Benutzer ueber das Administrationsmenu anlegen.  Falls Sie sich ueber das Netz bei einer zentralen Installation anmelden wollen, kontaktieren Sie bitte ggf. den dortigen Administrator.</source>
        <translation>No such user is registered.  Please check that you logged in with the right user name, spelt correctly.

If this is a local installation, you can log in as the root user (administrator) and create the user in the administration menu.  If you want to log in to a central installation over the network, please contact its administrator.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/GuiAnmeldung.cpp" line="20"/>
        <source>Anmeldung nicht erlaubt</source>
        <translation>Login not allowed</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/GuiAnmeldung.cpp" line="21"/>
        <source>Dieser Benutzer darf sich nicht an der GUI anmelden.  Eventuell ist fuer ihn nur der Webzugriff freigeschaltet.</source>
        <translation>This user may not log in to the GUI.  Perhaps only web access is enabled for this user.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="45"/>
        <source>Mirol</source>
        <translation>Mirol</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="110"/>
        <source>Fehler beim Anmelden.</source>
        <translation>Login failed.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="112"/>
        <source>Ihre Anmeldung am System ist leider gescheitert. Haben Sie Ihren Benutzernamen und Ihr Passwort richtig geschrieben?</source>
        <translation>Unfortunately your login failed. Did you spell your user name and password correctly?</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="125"/>
        <source>Ihre Anmeldung am System ist leider gescheitert. Es kam die folgende Fehlermeldung zurueck: 
 %1

Haben Sie Ihren Benutzernamen und Ihr Passwort richtig geschrieben?</source>
        <translation>Unfortunately your login failed. The following error message was returned: 
 %1

Did you spell your user name and password correctly?</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="175"/>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="177"/>
        <source>E&amp;xport</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="195"/>
        <source>&amp;Stammdaten</source>
        <translation>&amp;Master data</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="198"/>
        <source>&amp;Verein</source>
        <translation>&amp;Club</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="207"/>
        <source>&amp;Wettbewerb</source>
        <translation>C&amp;ompetition</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="216"/>
        <source>&amp;Benutzer</source>
        <translation>&amp;User</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="220"/>
        <source>&amp;Administration</source>
        <translation>&amp;Administration</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="228"/>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="237"/>
        <source>Datei auswaehlen, aus der Daten importiert werden sollen</source>
        <translation>Choose the file to import data from</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="238"/>
        <source>Ggf. komprimierte CSV-Dateien (*.zip *.csv)</source>
        <translation>CSV files, possibly compressed (*.zip *.csv)</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="310"/>
        <source>%1 Stunden, %2 Minuten, %3 Sekunden</source>
        <translation>%1 hours, %2 minutes, %3 seconds</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="312"/>
        <source>%1 Minuten, %2 Sekunden</source>
        <translation>%1 minutes, %2 seconds</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="313"/>
        <source>%1 Sekunden</source>
        <translation>%1 seconds</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/controllers/BildDatenControllerSave.cpp" line="15"/>
        <source>Binaerdaten zu gross</source>
        <translation>Binary data too large</translation>
    </message>
    <message>
        <location filename="../src/controllers/BildDatenControllerSave.cpp" line="16"/>
        <source>Sie versuchen gerade, Binaerdaten der Groesse %1 Byte auf die Datenbank zu schreiben. Die Einstellung max_allowed_packet im Abschnitt [mysqld] der mysql-Konfigurationsdatei erlaubt aber nur maximal %2 Byte. 
 Die Konfigurationsdatei heisst my.ini oder my.cnf und befindet sich im MySQL-Installationsverzeichnis, beispielsweise unter C:\Programme\MySQL Server 51.  Sind beide Dateien vorhanden, so ist my.cnf relevant.  Ist keine vorhanden, legen Sie ggf. die Datei my.cnf an.Bitte passen Sie die Einstellung an, oder kontaktieren Sie den Administrator.</source>
        <translation>You are trying to write binary data of %1 bytes to the database. The setting max_allowed_packet in the section [mysqld] of the MySQL configuration file allows at most %2 bytes, however. 
 The configuration file is called my.ini or my.cnf and lies in the MySQL installation folder, for example C:\Programme\MySQL Server 51.  If both files exist, my.cnf applies.  If neither exists, create the file my.cnf.Please adjust the setting or contact the administrator.</translation>
    </message>
    <message>
        <location filename="../src/controllers/ControllerSupport.cpp" line="225"/>
        <source>Datensatz nicht mehr vorhanden</source>
        <translation>Record no longer exists</translation>
    </message>
    <message>
        <location filename="../src/controllers/ControllerSupport.cpp" line="226"/>
        <source>Der Datensatz vom Typ %1 mit der ID %2 ist nicht mehr auf der Datenbank vorhanden.</source>
        <translation>The record of type %1 with the ID %2 no longer exists in the database.</translation>
    </message>
    <message>
        <location filename="../src/controllers/ControllerSupport.cpp" line="235"/>
        <source>Fehlende Berechtigungen</source>
        <translation>Missing permissions</translation>
    </message>
    <message>
        <location filename="../src/controllers/ControllerSupport.cpp" line="236"/>
        <source>Objekte vom Typ %1 konnten wegen fehlender Berechtigungen nicht gelesen werden.</source>
        <translation>Objects of type %1 could not be read for lack of permissions.</translation>
    </message>
    <message>
        <location filename="../src/controllers/ControllerSupport.cpp" line="242"/>
        <source>Keine Berechtigung.</source>
        <translation>No permission.</translation>
    </message>
    <message>
        <location filename="../src/controllers/ControllerSupport.cpp" line="243"/>
        <source>Sie haben keine Berechtigung, dieses Objekt vom Typ %1 auf die Datenbank zu schreiben.  Bitte pruefen Sie Ihre Berechtigungen.</source>
        <translation>You have no permission to write this object of type %1 to the database.  Please check your permissions.</translation>
    </message>
    <message>
        <location filename="../src/persistence/AttributePathController.cpp" line="21"/>
        <source>Illegaler Attributpfad</source>
        <translation>Illegal attribute path</translation>
    </message>
    <message>
        <location filename="../src/persistence/AttributePathController.cpp" line="22"/>
        <source>Dies ist ein interner Fehler.  Illegaler Attributpfad %1 im AttributePathController.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation>This is an internal error.  Illegal attribute path %1 in the AttributePathController.  Please contact your administrator.</translation>
    </message>
    <message>
        <location filename="../src/persistence/BerechtigungsPruefer.cpp" line="113"/>
        <source>Fehlerhaftes Berechtigungsobjekt</source>
        <translation>Faulty permission object</translation>
    </message>
    <message>
        <location filename="../src/persistence/BerechtigungsPruefer.cpp" line="114"/>
        <source>Interner Fehler: Es wurde versucht, ein Berechtigungsobjekt ohne Verein zu laden.</source>
        <translation>Internal error: an attempt was made to load a permission object without a club.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/CommandLine.cpp" line="65"/>
        <location filename="../src/gui/shell/CommandLine.cpp" line="92"/>
        <source>Fehler beim Anmelden.</source>
        <translation>Login failed.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/CommandLine.cpp" line="66"/>
        <source>Die Verbindung zur Datenbank auf %1 konnte nicht hergestellt werden.</source>
        <translation>The connection to the database on %1 could not be made.</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/CommandLine.cpp" line="100"/>
        <location filename="../src/gui/shell/CommandLine.cpp" line="102"/>
        <location filename="../src/persistence/CodeManager.cpp" line="114"/>
        <location filename="../src/persistence/DatabaseContext.cpp" line="102"/>
        <location filename="../src/statement/TransactionGuard.cpp" line="62"/>
        <location filename="../src/statement/TransactionGuard.cpp" line="78"/>
        <source>Interner Fehler</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/CommandLine.cpp" line="102"/>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <location filename="../src/persistence/CodeManager.cpp" line="115"/>
        <source>Der Code %1 der Codeliste %2 fehlt in der Datenbank.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation>The code %1 of the code list %2 is missing in the database.  Please contact your administrator.</translation>
    </message>
    <message>
        <location filename="../src/persistence/DatabaseContext.cpp" line="103"/>
        <source>Die Datenbanktabelle, die Informationen ueber das Datenmodell bereitstellt hat hat einen fehlerhaften Inhalt.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation>The database table that holds the information about the data model has faulty contents.  Please contact your administrator.</translation>
    </message>
    <message>
        <location filename="../src/persistence/DatabaseContext.cpp" line="112"/>
        <source>Falsches Datenmodell</source>
        <translation>Wrong data model</translation>
    </message>
    <message>
        <location filename="../src/persistence/DatabaseContext.cpp" line="113"/>
        <source>Die vorliegende Programmversion benoetigt ein Datenmodell der Version %1, das auf der Datenbank vorliegende Datenmodell hat aber Version %2. Verwenden Sie eine veraltete Programmversion? 

Bitte kontaktieren Sie noetigenfalls Ihren Administrator.</source>
        <translation>This program version needs a data model of version %1, but the data model in the database has version %2. Are you using an outdated program version? 

If necessary, please contact your administrator.</translation>
    </message>
    <message>
        <location filename="../src/statement/MySQLSettingController.cpp" line="25"/>
        <location filename="../src/statement/PersistenceException.cpp" line="23"/>
        <source>Interner Datenbankfehler</source>
        <translation>Internal database error</translation>
    </message>
    <message>
        <location filename="../src/statement/MySQLSettingController.cpp" line="26"/>
        <source>Bei der Abfrage der MySQL-Einstellung %1 wurden %2 Werte zurückgegeben.  Erwartet wurde genau einer.</source>
        <translation>The query of the MySQL setting %1 returned %2 values.  Exactly one was expected.</translation>
    </message>
    <message>
        <location filename="../src/statement/PersistenceException.cpp" line="24"/>
        <source>Es ist ein interner Datenbankfehler aufgetreten: 

</source>
        <translation>An internal database error occurred: 

</translation>
    </message>
    <message>
        <location filename="../src/statement/PersistenceException.cpp" line="25"/>
        <source>

Bitte kontaktieren Sie den Administrator.</source>
        <translation>

Please contact the administrator.</translation>
    </message>
    <message>
        <location filename="../src/common/DatumsFormat.cpp" line="49"/>
        <source>Zeitstempel koennen als Datum dd.MM.yyyy, als Datum mit minutengenauer Zeit dd.MM.yyyy hh.mm, oder mit sekundengenauer Zeit dd.MM.yyyy hh.mm.ss eingegeben werden.  Fuehrende Nullen beim Datum duerfen weggelassen werden, statt dem Punkt bei der Zeit darf auch ein Doppelpunkt geschrieben werden.</source>
        <translation>Time stamps can be entered as a date dd.MM.yyyy, as a date with a time to the minute dd.MM.yyyy hh.mm, or with a time to the second dd.MM.yyyy hh.mm.ss.  Leading zeros of the date may be left out, and a colon may be written instead of the point in the time.</translation>
    </message>
    <message>
        <location filename="../src/gui/widgets/Converters.cpp" line="13"/>
        <location filename="../src/gui/widgets/Converters.cpp" line="18"/>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../src/gui/widgets/Converters.cpp" line="13"/>
        <location filename="../src/gui/widgets/Converters.cpp" line="18"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../src/impexp/DataImport.cpp" line="13"/>
        <source>Datei nicht lesbar</source>
        <translation>File not readable</translation>
    </message>
    <message>
        <location filename="../src/impexp/DataImport.cpp" line="13"/>
        <source>Kann die Datei %1 nicht oeffnen.</source>
        <translation>Cannot open the file %1.</translation>
    </message>
    <message>
        <location filename="../src/impexp/DataImport.cpp" line="15"/>
        <source>Import nicht verfuegbar</source>
        <translation>Import not available</translation>
    </message>
    <message>
        <location filename="../src/impexp/DataImport.cpp" line="16"/>
        <source>Der Import von Dateien ist in dieser Programmversion noch nicht verfuegbar.</source>
        <translation>Importing files is not yet available in this program version.</translation>
    </message>
    <message>
        <location filename="../src/statement/TransactionGuard.cpp" line="63"/>
        <source>Ein Teil der Aenderungen ist fehlgeschlagen, daher wurde keine davon gespeichert.</source>
        <translation>Part of the changes failed, so none of them was stored.</translation>
    </message>
    <message>
        <location filename="../src/statement/TransactionGuard.cpp" line="79"/>
        <source>Eine Anweisung zur Benutzerverwaltung kann nicht innerhalb einer Transaktion ausgefuehrt werden, da der Server sie sofort festschreibt.</source>
        <translation>A user administration statement cannot run inside a transaction, since the server commits it at once.</translation>
    </message>
</context>
</TS>
