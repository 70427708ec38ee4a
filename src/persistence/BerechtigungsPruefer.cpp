/*
 * Answers, for each competition, member or club in a list, whether the context's user may read or
 * write it. The constructor loads the user's permission rows once and indexes them by club id.
 * Each check turns the request into a Codes set, picks a starting club per object and calls walk,
 * which climbs the dachverband chain and tests that club's rows with rowMatches at each step.
 * Parent clubs are looked up through a ClubCache made for one list, so each club id is fetched at
 * most once per list. The result has one flag per object in list order, and each flag stays false
 * unless a case grants access.
 */
#include "BerechtigungsPruefer.h"

#include "CodeManager.h"
#include "CodeValue.h"
#include "DatabaseContext.h"
#include "Benutzer.h"
#include "Mitglied.h"
#include "Owned.h"
#include "PersistenceException.h"
#include "VDBNachBenutzerSearchModel.h"
#include "Verein.h"
#include "VereinController.h"
#include "VereinsDatenBerechtigung.h"
#include "VereinsDatenBerechtigungController.h"
#include "Wettbewerb.h"

#include <QObject>
#include <memory>
#include <set>
#include <type_traits>

using controllers::Owned;
using controllers::own;

namespace {

const QString kLocation = QStringLiteral("BerechtigungsPruefer");
const QString kCategory = QStringLiteral("Permissions");
// The walk's dead-end messages have always used this spelling.
const QString kWalkCategory = QStringLiteral("Permisssions");

// Writes under the Permissions category; the levels passed in this file are 3 for each step, 4 for
// each object and 5 for each call.
void note(DatabaseContext *context, int level, const QString &text)
{
    context->log(kCategory, kLocation, level, text);
}

void noteWalk(DatabaseContext *context, int level, const QString &text)
{
    context->log(kWalkCategory, kLocation, level, text);
}

// An optional text attribute for a log line, or the fallback when it is null.
template <class O, class C>
QString textOr(O *object, bool (C::*has)() const, QString (C::*get)() const, const char *fallback)
{
    // For example, a Wettbewerb without a name is logged as "(ohne Name)".
    return (object->*has)() ? (object->*get)() : QString::fromLatin1(fallback);
}

// The clubs of one check: those fetched from the database belong to it, listed ones to the caller.
struct ClubCache
{
    // Entries made by getDachverbandId hold whatever findById returned, null included, so an id is
    // queried at most once per check; deleting a null entry does nothing.
    std::map<qlonglong, Verein *> clubs;
    // Clubs from the caller's list, put into clubs by the Verein check so that the destructor
    // leaves them alone.
    std::set<Verein *> borrowed;
    ~ClubCache()
    {
        for (auto &entry : clubs) {
            if (!borrowed.count(entry.second))
                delete entry.second;
        }
    }
};

} // namespace

// The code ids one check compares against, resolved once per list. Construction throws
// PersistenceException through requiredCodeValueId if any needed code is missing.
struct BerechtigungsPruefer::Codes
{
    // Id of the requested permission kind, the code check passes in.
    qlonglong art;
    qlonglong lesen;
    qlonglong lesenUndSchreiben;
    qlonglong verein;
    qlonglong landesverband;
    qlonglong dachverband;
    // The DatenBerechtigungsObjektTyp code a row must carry to grant access, e.g. Wettbewerb in
    // the competition check.
    qlonglong objektTyp;
    // Member kinds; only the member check reads them.
    qlonglong mitgliedsartLandesverband = 0;
    qlonglong mitgliedsartDachverband = 0;

    Codes(CodeManager *codes, CodeValue *required, const char *objektTypName, bool memberKinds)
        : art(required->getId()),
          lesen(requiredCodeValueId(codes, QStringLiteral("DatenBerechtigungsArt"), QStringLiteral("LESEN"))),
          lesenUndSchreiben(requiredCodeValueId(codes, QStringLiteral("DatenBerechtigungsArt"),
                                                QStringLiteral("LESEN_UND_SCHREIBEN"))),
          verein(requiredCodeValueId(codes, QStringLiteral("VereinsDatenBerechtigungsAusdehnung"),
                                     QStringLiteral("VEREIN"))),
          landesverband(requiredCodeValueId(codes, QStringLiteral("VereinsDatenBerechtigungsAusdehnung"),
                                            QStringLiteral("LANDESVERBAND"))),
          dachverband(requiredCodeValueId(codes, QStringLiteral("VereinsDatenBerechtigungsAusdehnung"),
                                          QStringLiteral("DACHVERBAND"))),
          objektTyp(requiredCodeValueId(codes, QStringLiteral("DatenBerechtigungsObjektTyp"),
                                        QString::fromLatin1(objektTypName)))
    {
        // Only the member check asks for these, so the other checks do not need the Mitgliedsart
        // codes to exist.
        if (memberKinds) {
            mitgliedsartLandesverband =
                requiredCodeValueId(codes, QStringLiteral("Mitgliedsart"), QStringLiteral("Landesverband"));
            mitgliedsartDachverband =
                requiredCodeValueId(codes, QStringLiteral("Mitgliedsart"), QStringLiteral("Dachverband"));
        }
    }

    // True for a read request; some unnamed objects are readable without a walk.
    bool readOnly() const { return art == lesen; }
};

BerechtigungsPruefer::BerechtigungsPruefer(DatabaseContext *context) : context(context)
{
    // Stays empty when there is no user or the user has no id; then every walk finds no rows.
    Owned<VereinsDatenBerechtigung> rows;
    Benutzer *benutzer = context->getBenutzer();
    // Without a user row nothing is granted.
    if (benutzer && benutzer->hasId()) {
        auto model = std::make_unique<VDBNachBenutzerSearchModel>();
        model->setBenutzer(benutzer->getId());
        rows = own(VereinsDatenBerechtigungController().search(context, model.get()));
    }
    // All rows are checked before any is indexed, so a row without a club throws while the index
    // is still empty.
    for (const auto &row : rows) {
        if (!row->hasVerein())
            throw PersistenceException(
                QObject::tr("Fehlerhaftes Berechtigungsobjekt"),
                QObject::tr("Interner Fehler: Es wurde versucht, ein Berechtigungsobjekt ohne Verein zu laden."));
    }
    // A club may hold several rows; walk tries each of them until one matches.
    for (const auto &row : rows)
        permissionsByVerein.emplace(row->getVerein(), row.get());
    // The index holds raw pointers to these rows; permissions keeps them for the checker's
    // lifetime.
    permissions = std::move(rows);
}

BerechtigungsPruefer::~BerechtigungsPruefer() = default;

// Shared front of the six public checks. It logs, returns all true when the context says checks do
// not apply, and otherwise turns write into the LESEN or LESEN_UND_SCHREIBEN code before the
// type's checkPermissions runs.
template <class E>
std::vector<bool> BerechtigungsPruefer::check(std::vector<E *> &objects, bool write)
{
    const int n = int(objects.size());
    const QString typeName = QString::fromLatin1(E::staticMetaObject.className());
    const QString purpose = write ? QStringLiteral("writing ") : QStringLiteral("reading ");
    const QString counted = QString::number(n) + QStringLiteral(" instances of type ") + typeName;
    if (!context->permissionChecksApply()) {
        // Only the wording differs for members; every type gets the same all-true result here.
        const QString prefix = std::is_same_v<E, Mitglied> ? QStringLiteral("Explicitely do not check permissions for ")
                                                           : QStringLiteral("Checking permissions for ");
        note(context, 5, prefix + purpose + counted);
        return trueVector(n);
    }
    note(context, 5, QStringLiteral("Checking permissions for ") + purpose + counted);
    const QString artName = write ? QStringLiteral("LESEN_UND_SCHREIBEN") : QStringLiteral("LESEN");
    std::unique_ptr<CodeValue> art(context->getCodeManager()->getCodeValue(QStringLiteral("DatenBerechtigungsArt"),
                                                                           artName));
    // The code is missing, so requiredCodeValueId finds nothing either and throws
    // PersistenceException. checkPermissions therefore never gets a null art.
    if (!art)
        requiredCodeValueId(context->getCodeManager(), QStringLiteral("DatenBerechtigungsArt"), artName);
    return checkPermissions(objects, art.get());
}

std::vector<bool> BerechtigungsPruefer::checkReadPermissions(std::vector<Wettbewerb *> objects)
{
    return check(objects, false);
}

std::vector<bool> BerechtigungsPruefer::checkWritePermissions(std::vector<Wettbewerb *> objects)
{
    return check(objects, true);
}

std::vector<bool> BerechtigungsPruefer::checkReadPermissions(std::vector<Mitglied *> objects)
{
    return check(objects, false);
}

std::vector<bool> BerechtigungsPruefer::checkWritePermissions(std::vector<Mitglied *> objects)
{
    return check(objects, true);
}

std::vector<bool> BerechtigungsPruefer::checkReadPermissions(std::vector<Verein *> objects)
{
    return check(objects, false);
}

std::vector<bool> BerechtigungsPruefer::checkWritePermissions(std::vector<Verein *> objects)
{
    return check(objects, true);
}

std::vector<bool> BerechtigungsPruefer::checkPermissions(std::vector<Wettbewerb *> objects, CodeValue *art)
{
    // A competition with a club starts the walk at height 0. Without a club, only reading an
    // unnamed competition is granted.
    const Codes codes(context->getCodeManager(), art, "Wettbewerb", false);
    std::vector<bool> result = falseVector(int(objects.size()));
    ClubCache cache;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Wettbewerb *w = objects[i];
        note(context, 4,
             QStringLiteral("Pruefe Berechtigung fuer Wettbewerb ")
                 + textOr(w, &Wettbewerb::hasName, &Wettbewerb::getName, "(ohne Name)")
                 + QStringLiteral(" mit der Nummer ")
                 + textOr(w, &Wettbewerb::hasNummer, &Wettbewerb::getNummer, "(ohne Nummer)"));
        if (w->hasVerein()) {
            note(context, 3, QStringLiteral("Starte mit Vereins-ID ") + QString::number(w->getVerein()));
            result[i] = walk(w->getVerein(), 0, codes, codes.objektTyp, nullptr, cache.clubs);
        } else if (!w->hasName() && codes.readOnly()) {
            note(context, 3, QStringLiteral("Wettbewerb hat keinen Verein, reiner Lese-Zugriff gestattet."));
            result[i] = true;
        } else {
            note(context, 3, QStringLiteral("Wettbewerb hat keinen Verein, daher Zugriff verweigert."));
        }
    }
    return result;
}

std::vector<bool> BerechtigungsPruefer::checkPermissions(std::vector<Mitglied *> objects, CodeValue *art)
{
    // Member kinds are loaded because rowMatches narrows LANDESVERBAND and DACHVERBAND rows by the
    // member's Mitgliedsart.
    const Codes codes(context->getCodeManager(), art, "Mitglied", true);
    std::vector<bool> result = falseVector(int(objects.size()));
    ClubCache cache;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Mitglied *m = objects[i];
        note(context, 4,
             QStringLiteral("Pruefe Berechtigung fuer Mitglied ")
                 + textOr(m, &Person::hasVorname, &Person::getVorname, "(ohne Vorname)") + QLatin1Char(' ')
                 + textOr(m, &Person::hasNachname, &Person::getNachname, "(ohne Nachname)")
                 + QStringLiteral(" mit der Mitgliedsnummer ")
                 + textOr(m, &Mitglied::hasMitgliedsNummerKomplett, &Mitglied::getMitgliedsNummerKomplett,
                          "(ohne Mitgliedsnummer)"));
        if (m->hasVerein()) {
            note(context, 3, QStringLiteral("Mitglied ist im Verein mit der ID ") + QString::number(m->getVerein()));
            // The member is passed so that rowMatches can apply its Mitgliedsart.
            result[i] = walk(m->getVerein(), 0, codes, codes.objektTyp, m, cache.clubs);
        } else {
            note(context, 3, QStringLiteral("Gestatte Zugriff, da das Mitglied keinen Verein hat."));
            result[i] = true;
        }
    }
    return result;
}

std::vector<bool> BerechtigungsPruefer::checkPermissions(std::vector<Verein *> objects, CodeValue *art)
{
    const Codes codes(context->getCodeManager(), art, "Verein", false);
    std::vector<bool> result = falseVector(int(objects.size()));
    ClubCache cache;
    // Listed clubs with an id go into the cache first. walk then reads their dachverband from
    // these objects as the caller holds them, not from a fetched row, and the cache does not
    // delete them.
    for (Verein *v : objects) {
        if (v->hasId()) {
            cache.clubs[v->getId()] = v;
            cache.borrowed.insert(v);
        }
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Verein *v = objects[i];
        note(context, 4,
             QStringLiteral("Pruefe Berechtigung fuer Verein ")
                 + textOr(v, &Verein::hasName, &Verein::getName, "(ohne Name)")
                 + QStringLiteral(" mit der Vereinsnummer ")
                 + textOr(v, &Verein::hasVereinsNummerKomplett, &Verein::getVereinsNummerKomplett,
                          "(ohne Vereinsnummer)"));
        if (v->hasId()) {
            note(context, 3, QStringLiteral("Starte mit Vereins-ID ") + QString::number(v->getId()));
            // An unnamed club without a parent is readable without looking at any rows; writing it
            // still needs the walk.
            if (!v->hasDachverband() && !v->hasName() && codes.readOnly()) {
                note(context, 3,
                     QStringLiteral("Verein hat keinen Dachverband und keinen Namen, daher Lesen erlaubt."));
                result[i] = true;
            } else {
                result[i] = walk(v->getId(), 0, codes, codes.objektTyp, nullptr, cache.clubs);
            }
        } else if (v->hasDachverband()) {
            note(context, 3,
                 QStringLiteral("Verein hat noch keine ID, aber einen Dachverband.  Damit Hoehe 1 mit ID ")
                     + QString::number(v->getDachverband()));
            result[i] = walk(v->getDachverband(), 1, codes, codes.objektTyp, nullptr, cache.clubs);
        } else {
            note(context, 3, QStringLiteral("Verein hat weder ID noch Dachverband, daher Anlage verweigert."));
        }
    }
    return result;
}

// Climbs from vereinId through dachverband links, with height counting the steps, until a row of
// the current club matches or the chain ends. Example: rows only on club 9, chain 4 → 7 → 9. Clubs
// 4 and 7 give no match, club 9 is tested at height 2, so only a LANDESVERBAND or DACHVERBAND row
// there can grant.
bool BerechtigungsPruefer::walk(qlonglong vereinId, int height, const Codes &codes, qlonglong objektTyp,
                                Mitglied *mitglied, std::map<qlonglong, Verein *> &cache)
{
    note(context, 3,
         QStringLiteral("Starte Suche entlang der Vereins-Hierarchie nach oben, um Verein mit Berechtigung zu "
                        "finden."));
    // A cycle in dachverband must end the walk like a club without parent.
    std::set<qlonglong> seen;
    while (true) {
        seen.insert(vereinId);
        auto range = permissionsByVerein.equal_range(vereinId);
        for (auto it = range.first; it != range.second; ++it) {
            if (rowMatches(it->second, height, codes, objektTyp, mitglied)) {
                note(context, 3,
                     QStringLiteral("Zugriff ist auf Hoehe ") + QString::number(height)
                         + QStringLiteral(" gestattet."));
                return true;
            }
        }
        const QVariant parent = getDachverbandId(vereinId, cache);
        // Example: in a chain 5 → 7 → 5, the walk stops at 7 because parent 5 is already in seen,
        // and denies access.
        if (!parent.isValid() || seen.count(parent.toLongLong())) {
            noteWalk(context, 3,
                     QStringLiteral("Keinen weiteren uebergeordneten Verein gefunden, daher ist der Zugriff nicht "
                                    "gestattet."));
            return false;
        }
        vereinId = parent.toLongLong();
        ++height;
        noteWalk(context, 3,
                 QStringLiteral("Noch keine Berechtigung gefunden, Hoehe ist jetzt ") + QString::number(height)
                     + QStringLiteral(" mit Vereins-ID ") + QString::number(vereinId));
    }
}

// Tests one row against the request in a fixed order: all three codes present, permission kind,
// object type, extent against height, then member kind.
bool BerechtigungsPruefer::rowMatches(VereinsDatenBerechtigung *row, int height, const Codes &codes,
                                      qlonglong objektTyp, Mitglied *mitglied)
{
    // A row lacking one of its codes grants nothing.
    if (!row->hasArt() || !row->hasAusdehnung() || !row->hasObjektTyp())
        return false;
    const qlonglong art = row->getArt();
    // A read request accepts a row granting LESEN or LESEN_UND_SCHREIBEN. A write request needs
    // both the request and the row to be LESEN_UND_SCHREIBEN, and any other requested kind matches
    // nothing.
    if (codes.art == codes.lesen) {
        if (art != codes.lesen && art != codes.lesenUndSchreiben)
            return false;
    } else if (codes.art != codes.lesenUndSchreiben || art != codes.lesenUndSchreiben) {
        return false;
    }
    if (row->getObjektTyp() != objektTyp)
        return false;
    const qlonglong extent = row->getAusdehnung();
    // A VEREIN row grants only the start club, never a club reached by climbing.
    if (extent == codes.verein)
        return height == 0;
    if (extent != codes.landesverband && extent != codes.dachverband)
        return false;
    // Competitions, clubs and members without a kind accept any LANDESVERBAND or DACHVERBAND row
    // at any height.
    if (!mitglied || !mitglied->hasMitgliedsArt())
        return true;
    const qlonglong kind = mitglied->getMitgliedsArt();
    // A LANDESVERBAND row covers members of kind Landesverband or Dachverband; a DACHVERBAND row
    // covers only kind Dachverband. For example, a Landesverband member under a DACHVERBAND row is
    // refused.
    if (extent == codes.landesverband)
        return kind == codes.mitgliedsartLandesverband || kind == codes.mitgliedsartDachverband;
    return kind == codes.mitgliedsartDachverband;
}

// Returns the parent id through the check's cache. The QVariant is invalid when the club is not
// found or has no parent, and that ends walk.
QVariant BerechtigungsPruefer::getDachverbandId(qlonglong vereinId, std::map<qlonglong, Verein *> &cache)
{
    auto it = cache.find(vereinId);
    if (it == cache.end())
        it = cache.emplace(vereinId, VereinController().findById(context, vereinId, true)).first;
    Verein *verein = it->second;
    if (verein && verein->hasDachverband())
        return QVariant(verein->getDachverband());
    return QVariant();
}
