-- Rows a new, empty mdb needs before the first login: the data-model version,
-- the code lists the program looks up by name, the global settings, the local
-- "root" user, the event-log categories and the default log settings.
-- Ids are fixed so that the rows below can refer to each other; code values
-- are numbered per list in blocks of 100 (list 3 holds 301, 302, ...).

START TRANSACTION;

-- Data-model version, compared at every connect
INSERT INTO DataModelInfo (id, create_tist, mut_tist, version, generatorVersion, generation_tist) VALUES
  (1, NOW(), NOW(), '1.37', '0.8', '2024-01-01 00:00:00');

-- Code lists
INSERT INTO CodeType (id, create_tist, mut_tist, name) VALUES
  ( 1, NOW(), NOW(), 'WettbewerbsStatus'),
  ( 2, NOW(), NOW(), 'DurchgangsStatus'),
  ( 3, NOW(), NOW(), 'DurchgangsArt'),
  ( 4, NOW(), NOW(), 'DurchgangsModus'),
  ( 5, NOW(), NOW(), 'DurchgangsAnzahl'),
  ( 6, NOW(), NOW(), 'JurierungsModus'),
  ( 7, NOW(), NOW(), 'SpartenSortierModus'),
  ( 8, NOW(), NOW(), 'Jugend'),
  ( 9, NOW(), NOW(), 'AbrundungPunkteBeiAnnahmen'),
  (10, NOW(), NOW(), 'JuriertBeiArt'),
  (11, NOW(), NOW(), 'Mitgliedsart'),
  (12, NOW(), NOW(), 'Staat'),
  (13, NOW(), NOW(), 'Funktionstraeger'),
  (14, NOW(), NOW(), 'TitelArt'),
  (15, NOW(), NOW(), 'DatenBerechtigungsArt'),
  (16, NOW(), NOW(), 'DatenBerechtigungsObjektTyp'),
  (17, NOW(), NOW(), 'VereinsDatenBerechtigungsAusdehnung'),
  (18, NOW(), NOW(), 'DatenBerechtigungsModus'),
  (19, NOW(), NOW(), 'QueryType');

-- Codes. Every code carries a reihenfolge: the selection lists leave out codes without one; its
-- globalText is its kurzText (a code value's import requires both).
-- TitelArt stays empty on purpose: its kinds of titles are the federation's to define.
INSERT INTO CodeValue (id, create_tist, mut_tist, type, name, kurzText, globalText, reihenfolge) VALUES
  -- WettbewerbsStatus, in the order of a competition's course
  ( 101, NOW(), NOW(),  1, 'ANGELEGT',                    'Angelegt',                              'Angelegt', 1),
  ( 102, NOW(), NOW(),  1, 'BILDERANNAHME',               'Bilderannahme',                         'Bilderannahme', 2),
  ( 103, NOW(), NOW(),  1, 'ANNAHMESCHLUSS_VERSTRICHEN',  'Annahmeschluss verstrichen',            'Annahmeschluss verstrichen', 3),
  ( 104, NOW(), NOW(),  1, 'WERTUNG_LAEUFT',              'Wertung laeuft',                        'Wertung laeuft', 4),
  ( 105, NOW(), NOW(),  1, 'WERTUNG_ABGESCHLOSSEN',       'Wertung abgeschlossen',                 'Wertung abgeschlossen', 5),
  -- DurchgangsStatus
  ( 201, NOW(), NOW(),  2, 'ANGELEGT',                    'Angelegt',                              'Angelegt', 1),
  ( 202, NOW(), NOW(),  2, 'WIRD_JURIERT',                'Wird juriert',                          'Wird juriert', 2),
  ( 203, NOW(), NOW(),  2, 'BEENDET',                     'Beendet',                               'Beendet', 3),
  -- DurchgangsArt
  ( 301, NOW(), NOW(),  3, 'ERSTER_DURCHGANG',            'Erster Durchgang',                      'Erster Durchgang', 1),
  ( 302, NOW(), NOW(),  3, 'ZWEITER_DURCHGANG_SCHLECHTE', 'Zweiter Durchgang (unteres Drittel)',   'Zweiter Durchgang (unteres Drittel)', 2),
  ( 303, NOW(), NOW(),  3, 'ZWEITER_DURCHGANG_MITTLERE',  'Zweiter Durchgang (mittleres Drittel)', 'Zweiter Durchgang (mittleres Drittel)', 3),
  ( 304, NOW(), NOW(),  3, 'ZWEITER_DURCHGANG_BESTE',     'Zweiter Durchgang (bestes Drittel)',    'Zweiter Durchgang (bestes Drittel)', 4),
  ( 305, NOW(), NOW(),  3, 'GESAMTWERTUNG',               'Gesamtwertung',                         'Gesamtwertung', 5),
  -- DurchgangsModus; a new category gets ERWACHSENE_UND_JUGEND
  ( 401, NOW(), NOW(),  4, 'ERWACHSENE_UND_JUGEND',       'Erwachsene und Jugend getrennt',        'Erwachsene und Jugend getrennt', 1),
  ( 402, NOW(), NOW(),  4, 'JUGEND_ALS_ERWACHSENE',       'Jugend als Erwachsene',                 'Jugend als Erwachsene', 2),
  ( 403, NOW(), NOW(),  4, 'NUR_ERWACHSENE',              'Nur Erwachsene',                        'Nur Erwachsene', 3),
  ( 404, NOW(), NOW(),  4, 'NUR_JUGEND',                  'Nur Jugend',                            'Nur Jugend', 4),
  -- DurchgangsAnzahl; only ZWEI is looked up, EINS lets a competition be created with first rounds only
  ( 501, NOW(), NOW(),  5, 'EINS',                        '1',                                     '1', 1),
  ( 502, NOW(), NOW(),  5, 'ZWEI',                        '2',                                     '2', 2),
  -- JurierungsModus
  ( 601, NOW(), NOW(),  6, 'NORMAL',                      'Normal',                                'Normal', 1),
  -- SpartenSortierModus; a new round gets ZUFAELLIG
  ( 701, NOW(), NOW(),  7, 'ZUFAELLIG',                   'Zufaellig',                             'Zufaellig', 1),
  ( 702, NOW(), NOW(),  7, 'VEREIN_MITGLIED',             'Nach Verein und Mitglied',              'Nach Verein und Mitglied', 2),
  -- Jugend
  ( 801, NOW(), NOW(),  8, 'Ja',                          'Ja',                                    'Ja', 1),
  ( 802, NOW(), NOW(),  8, 'Nein',                        'Nein',                                  'Nein', 2),
  -- AbrundungPunkteBeiAnnahmen; every code but JA rounds up, NEIN makes that choosable
  ( 901, NOW(), NOW(),  9, 'JA',                          'Ja',                                    'Ja', 1),
  ( 902, NOW(), NOW(),  9, 'NEIN',                        'Nein',                                  'Nein', 2),
  -- JuriertBeiArt
  (1001, NOW(), NOW(), 10, 'MITGLIED',                    'Mitglied',                              'Mitglied', 1),
  (1002, NOW(), NOW(), 10, 'EXTERNER_JUROR',              'Externer Juror',                        'Externer Juror', 2),
  -- Mitgliedsart; the member-number rules compare these names case and all
  (1101, NOW(), NOW(), 11, 'Club',                        'Clubmitglied',                          'Clubmitglied', 1),
  (1102, NOW(), NOW(), 11, 'Landesverband',               'Landesverbandsmitglied',                'Landesverbandsmitglied', 2),
  (1103, NOW(), NOW(), 11, 'Dachverband',                 'Dachverbandsmitglied',                  'Dachverbandsmitglied', 3),
  (1104, NOW(), NOW(), 11, 'Nichtmitglied',               'Nichtmitglied',                         'Nichtmitglied', 4),
  -- Staat; AT is the default of new clubs, members and external jurors
  (1201, NOW(), NOW(), 12, 'AT',                          'Oesterreich',                           'Oesterreich', 1),
  -- Funktionstraeger; the office-holder export picks exactly these three
  (1301, NOW(), NOW(), 13, 'OBMANN',                      'Obmann',                                'Obmann', 1),
  (1302, NOW(), NOW(), 13, 'KASSIER',                     'Kassier',                               'Kassier', 2),
  (1303, NOW(), NOW(), 13, 'EHRENMITGLIED',               'Ehrenmitglied',                         'Ehrenmitglied', 3),
  -- DatenBerechtigungsArt
  (1501, NOW(), NOW(), 15, 'LESEN',                       'Lesen',                                 'Lesen', 1),
  (1502, NOW(), NOW(), 15, 'LESEN_UND_SCHREIBEN',         'Lesen und Schreiben',                   'Lesen und Schreiben', 2),
  -- DatenBerechtigungsObjektTyp
  (1601, NOW(), NOW(), 16, 'Wettbewerb',                  'Wettbewerb',                            'Wettbewerb', 1),
  (1602, NOW(), NOW(), 16, 'Mitglied',                    'Mitglied',                              'Mitglied', 2),
  (1603, NOW(), NOW(), 16, 'Verein',                      'Verein',                                'Verein', 3),
  -- VereinsDatenBerechtigungsAusdehnung
  (1701, NOW(), NOW(), 17, 'VEREIN',                      'Verein',                                'Verein', 1),
  (1702, NOW(), NOW(), 17, 'LANDESVERBAND',               'Landesverband',                         'Landesverband', 2),
  (1703, NOW(), NOW(), 17, 'DACHVERBAND',                 'Dachverband',                           'Dachverband', 3),
  -- DatenBerechtigungsModus
  (1801, NOW(), NOW(), 18, 'KEINE',                       'Keine Pruefung',                        'Keine Pruefung', 1),
  (1802, NOW(), NOW(), 18, 'PRUEFEN',                     'Berechtigungen pruefen',                'Berechtigungen pruefen', 2),
  -- QueryType: the groups first, then the types the statements report
  (1901, NOW(), NOW(), 19, 'ALL',                         'Alle',                                  'Alle', 1),
  (1902, NOW(), NOW(), 19, 'READ',                        'Lesend',                                'Lesend', 2),
  (1903, NOW(), NOW(), 19, 'WRITE',                       'Schreibend',                            'Schreibend', 3),
  (1904, NOW(), NOW(), 19, 'SELECT',                      'SELECT',                                'SELECT', 4),
  (1905, NOW(), NOW(), 19, 'INSERT',                      'INSERT',                                'INSERT', 5),
  (1906, NOW(), NOW(), 19, 'UPDATE',                      'UPDATE',                                'UPDATE', 6),
  (1907, NOW(), NOW(), 19, 'DELETE',                      'DELETE',                                'DELETE', 7),
  (1908, NOW(), NOW(), 19, 'USER',                        'Benutzerkonten',                        'Benutzerkonten', 8),
  (1909, NOW(), NOW(), 19, 'GRANT',                       'GRANT',                                 'GRANT', 9),
  (1910, NOW(), NOW(), 19, 'ATTRIBUTEPATH',               'Attributpfad',                          'Attributpfad', 10),
  (1911, NOW(), NOW(), 19, 'MYSQLSETTINGS',               'MySQL-Einstellungen',                   'MySQL-Einstellungen', 11);

-- Global settings: data permissions are not checked until an administrator switches them on
INSERT INTO GlobaleEinstellung (id, create_tist, mut_tist, name, codeValue, stringValue) VALUES
  (1, NOW(), NOW(), 'DatenBerechtigungsModus', 1801, NULL);

-- The server's own account; its password lives in the server, never in this table
INSERT INTO Benutzer (id, create_tist, mut_tist, benutzername, password, guiBenutzer, webBenutzer, mitglied) VALUES
  (1, NOW(), NOW(), 'root', NULL, TRUE, FALSE, NULL);

-- Event-log categories, exactly as the log calls spell them ("Permisssions" too)
INSERT INTO EventLogCategory (id, create_tist, mut_tist, name) VALUES
  ( 1, NOW(), NOW(), 'Dialog'),
  ( 2, NOW(), NOW(), 'ImportExport'),
  ( 3, NOW(), NOW(), 'Fehlermeldung'),
  ( 4, NOW(), NOW(), 'Wertung'),
  ( 5, NOW(), NOW(), 'Ergebnisse'),
  ( 6, NOW(), NOW(), 'Archive'),
  ( 7, NOW(), NOW(), 'Permissions'),
  ( 8, NOW(), NOW(), 'Permisssions'),
  ( 9, NOW(), NOW(), 'Benutzer'),
  (10, NOW(), NOW(), 'Keyboards'),
  (11, NOW(), NOW(), 'Bild'),
  (12, NOW(), NOW(), 'CommandLine'),
  (13, NOW(), NOW(), 'Wettbewerb'),
  (14, NOW(), NOW(), 'Codes'),
  (15, NOW(), NOW(), 'Log'),
  (16, NOW(), NOW(), 'Mitglied'),
  (17, NOW(), NOW(), 'Debug'),
  (18, NOW(), NOW(), 'Import'),
  (19, NOW(), NOW(), 'Session');

-- Event log: one catch-all rule (no category, no location) keeping level 7 and above
-- in the database and printing nothing
INSERT INTO EventLogSettings (id, create_tist, mut_tist, category, location, level, levelOperand, toStdOut, toDB) VALUES
  (1, NOW(), NOW(), NULL, NULL, 7, '>=', FALSE, TRUE);

-- Query log: one rule for every table (no entity) keeping the writing statements
-- (WRITE covers INSERT, UPDATE and DELETE) in the database and printing nothing
INSERT INTO QueryLogSettings (id, create_tist, mut_tist, queryType, entity, toStdOut, toDB) VALUES
  (1, NOW(), NOW(), 1903, NULL, FALSE, TRUE);

COMMIT;
