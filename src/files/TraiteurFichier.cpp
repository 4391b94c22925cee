/*
 * Chooses the reader for a season file from its extension and runs loads and saves, either through
 * an installed TServiceEtatSauve or directly on the calling thread. ChargeAvecEtat and
 * SauveAvecEtat both hold the shared s_EnCours flag through TGardeEnCours for the whole operation,
 * so a load or save started meanwhile fails at once, with cause Occupe or a false result.
 * ChargeFichier sends archives to TChargeurXmp and legacy binary files through CreeChargeur and
 * ChargeAncien. Every load failure ends as a TEchecChargement, which TexteEchecChargement turns
 * into the user's message. A successful load or save of an ".xmc" file is then recorded by
 * MemoriseDernierFichier.
 */
#include "files/TraiteurFichier.h"

#include "base/FichierIni.h"
#include "base/ServiceMessage.h"
#include "base/oTraducteur.h"
#include "files/Chargeur.h"
#include "files/ChargeurChamp.h"
#include "files/ChargeurSaison.h"
#include "files/ChargeurXmp.h"
#include "model/SaisonFoot.h"

#include <algorithm>
#include <cctype>

// Set back to 0 here only by a save made with remetAZero; nothing in this file sets it to 1.
int CompteurModification = 0;
// Shared by loads and saves, so a load and a save cannot overlap either.
std::atomic<bool> TTraiteurFichier::s_EnCours{false};
// Written after every save attempt, 0 when it succeeded, so it holds the latest save's outcome.
int TTraiteurFichier::s_DerniereErreur = 0;

namespace {

// Null until InstalleServiceEtatSauve is called; while null, loads and saves run on the calling
// thread.
TServiceEtatSauve* g_ServiceEtatSauve = nullptr;

// Takes its argument by value and lower-cases the copy byte by byte; the cast to unsigned char
// keeps bytes above 127 out of tolower's undefined range.
std::string Minuscules(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The extension with its dot, as typed; empty when the name has none.
std::string Extension(const std::string& nomFichier)
{
    // Only '/' counts as a folder separator: in "saves.v2/season" the last dot lies before the
    // last slash, so the name has no extension.
    const size_t barre = nomFichier.find_last_of('/');
    const size_t point = nomFichier.find_last_of('.');
    if (point == std::string::npos || (barre != std::string::npos && point < barre))
        return {};
    return nomFichier.substr(point);
}

// Marks a load or save as running for as long as it lives; Pris() is false
// when another one runs already, which this one must then not start.
class TGardeEnCours {
public:
    // exchange returns the former value, so Prise is true only for the guard that turned the flag
    // from false to true.
    explicit TGardeEnCours(std::atomic<bool>& drapeau) : Drapeau(drapeau), Prise(!Drapeau.exchange(true)) {}
    ~TGardeEnCours()
    {
        // A guard that found the flag already set leaves it to the load or save that holds it.
        if (Prise)
            Drapeau = false;
    }
    bool Pris() const { return Prise; }

private:
    std::atomic<bool>& Drapeau;
    const bool Prise;
};

} // namespace

// Neither pointer is deleted here; the caller decides what becomes of the returned one.
TServiceEtatSauve* InstalleServiceEtatSauve(TServiceEtatSauve* service)
{
    TServiceEtatSauve* ancien = g_ServiceEtatSauve;
    g_ServiceEtatSauve = service;
    return ancien;
}

std::string TTraiteurFichier::GenreFichier(const std::string& nomFichier)
{
    // Example: "Ligue.XMC" gives ".XMC", then ".XM", then ".xm"; a name ending in a bare dot gives
    // "." and then an empty kind.
    std::string ext = Extension(nomFichier);
    if (!ext.empty())
        ext.pop_back();
    return Minuscules(ext);
}

bool TTraiteurFichier::ChargeXml(const std::string& nomFichier, TSaison& saison, const std::string& dllDir,
                                 const TRappelProgression& progression)
{
    // Always the archive reader, whatever the extension; unlike ChargeFichier, no failure cause is
    // collected.
    TChargeurXmp chargeur(nomFichier, dllDir);
    return chargeur.ChargeSaison(saison, progression);
}

std::unique_ptr<TChargeur> TTraiteurFichier::CreeChargeur(const std::string& nomFichier, int mode)
{
    const std::string genre = GenreFichier(nomFichier);
    if (genre == ".sa")
        return std::make_unique<TChargeurSaison>(nomFichier, mode);
    if (genre == ".ch")
        return std::make_unique<TChargeurChampionnat>(nomFichier, mode);
    if (genre == ".da")
        return std::make_unique<TChargeurData>(nomFichier, mode);
    if (genre == ".df")
        return std::make_unique<TChargeurFichierEquipe>(nomFichier, mode);
    // Null for ".xm" archives and unknown kinds; callers test for it before using the reader.
    return nullptr;
}

namespace {

enum : int {
    // Keys passed to Traduit; TexteEchecOuverture is formatted with the file name and the cause as
    // its two arguments.
    TexteEchecOuverture = 3100,
    TexteCausePasUneArchive = 3101,
    TexteCauseTronque = 3102,
    TexteCausePasUneSaison = 3103,
    TexteCauseEndommage = 3104,
    TexteCauseOccupe = 3105,
};

std::string TexteCause(const TEchecChargement& echec)
{
    switch (echec.Cause) {
    case TCauseChargement::PasUneArchive:
        return Traduit(TexteCausePasUneArchive);
    case TCauseChargement::Tronque:
        return Traduit(TexteCauseTronque);
    case TCauseChargement::PasUneSaison:
        return Traduit(TexteCausePasUneSaison);
    case TCauseChargement::Endommage:
        return Traduit(TexteCauseEndommage);
    case TCauseChargement::Occupe:
        return Traduit(TexteCauseOccupe);
    // No text of their own: the wording comes from the system error number the failure carries.
    case TCauseChargement::Aucune:
    case TCauseChargement::Illisible:
        break;
    }
    return TexteErreurSysteme(echec.Erreur, TAccesFichier::Lecture);
}

} // namespace

std::string TTraiteurFichier::TexteEchecChargement(const std::string& nomFichier, const TEchecChargement& echec)
{
    return TraduitFmt(TexteEchecOuverture, {nomFichier, TexteCause(echec)});
}

bool TTraiteurFichier::ChargeAncien(const std::string& nomFichier, TSaison& saison,
                                    std::unique_ptr<TDonneesChampionnat>& championnat, TEchecChargement* echec)
{
    std::unique_ptr<TChargeur> chargeur = CreeChargeur(nomFichier, 0);
    // No reader takes the kind, or one that reads without any championship:
    // the file holds nothing to show.
    TEchecChargement cause{TCauseChargement::PasUneSaison, 0};
    bool ok = false;
    if (!chargeur || !chargeur->EstOuvert()) {
        // A file the system will not read says so first, whatever its kind.
        char octet = 0;
        std::size_t lus = 0;
        // A system failure wins; otherwise a reader that could not open the file gives Illisible,
        // and no reader at all keeps PasUneSaison.
        if (const TEchecChargement systeme = LitDebutFichier(nomFichier, &octet, 1, lus);
            systeme.Cause != TCauseChargement::Aucune)
            cause = systeme;
        else if (chargeur)
            cause = {TCauseChargement::Illisible, 0};
    } else if (!chargeur->Charge(&saison, championnat)) {
        // The reader's own cause, such as Tronque or Endommage.
        cause = chargeur->GetEchec();
    } else {
        // A read that succeeds but yields no championship, neither handed back nor already in the
        // season, still fails with the default PasUneSaison.
        ok = championnat != nullptr || saison.NbChampionnat() > 0;
    }
    if (echec != nullptr)
        *echec = ok ? TEchecChargement{} : cause;
    return ok;
}

bool TTraiteurFichier::ChargeFichier(const std::string& nomFichier, TSaison& saison, const std::string& dllDir,
                                     const TRappelProgression& progression, TEchecChargement* echec)
{
    TEchecChargement cause;
    bool ok = false;
    try {
        const std::string genre = GenreFichier(nomFichier);
        // ".df" goes to the archive reader on this road, although CreeChargeur maps it to a legacy
        // reader; every other kind, unknown ones included, goes to ChargeAncien.
        if (genre == ".xm" || genre == ".df") {
            TChargeurXmp chargeur(nomFichier, dllDir);
            ok = chargeur.ChargeSaison(saison, progression);
            cause = chargeur.GetEchec();
        } else {
            std::unique_ptr<TDonneesChampionnat> champ;
            ok = ChargeAncien(nomFichier, saison, champ, &cause);
            if (ok) {
                // The legacy reader hands its championship back separately; it joins the season
                // before personal codes are assigned, so it receives one too, and championship 1
                // becomes current.
                if (champ)
                    saison.AjouteChampionnat(std::move(champ));
                saison.AttribueCodesPerso();
                saison.SetNumChampCourant(1);
            }
        }
    } catch (...) {
        // Exceptions from either reader become a failure whose cause is derived from the
        // exception, so callers only see false.
        ok = false;
        cause = EchecDeException(std::current_exception());
    }
    if (echec != nullptr)
        *echec = ok ? TEchecChargement{} : cause;
    return ok;
}

std::unique_ptr<TSaison> TTraiteurFichier::ChargeAvecEtat(const std::string& nomFichier, const std::string& dllDir,
                                                          const std::string& fichierIni,
                                                          const TRappelFichier& onFichierRecent,
                                                          TEchecChargement* echec)
{
    std::unique_ptr<TSaison> saison;
    TEchecChargement cause;
    {
        // The guard lives only in this block, so the busy flag is already down when
        // MemoriseDernierFichier runs the recent-file callback.
        TGardeEnCours garde(s_EnCours);
        if (!garde.Pris()) {
            // Busy: no season is created at all.
            cause = {TCauseChargement::Occupe, 0};
        } else if (g_ServiceEtatSauve) {
            saison = g_ServiceEtatSauve->Charge(nomFichier, dllDir);
            if (!saison)
                cause = g_ServiceEtatSauve->DernierEchecChargement();
        } else {
            // Without a service the season is built here and discarded unless ChargeFichier
            // succeeds.
            saison = std::make_unique<TSaisonFootball>();
            if (!ChargeFichier(nomFichier, *saison, dllDir, {}, &cause))
                saison.reset();
        }
    }
    // A failure that named no cause is reported as Illisible, so the message always has a reason.
    if (!saison && cause.Cause == TCauseChargement::Aucune)
        cause = {TCauseChargement::Illisible, 0};
    if (echec != nullptr)
        *echec = saison ? TEchecChargement{} : cause;
    if (saison)
        MemoriseDernierFichier(nomFichier, fichierIni, onFichierRecent);
    return saison;
}

bool TTraiteurFichier::SauveAvecEtat(const std::string& nomFichier, const TSaison& saison, bool remetAZero,
                                     const std::string& dllDir, const std::string& fichierIni, TBarreEtat* barreEtat,
                                     const TRappelFichier& onFichierRecent, bool avecMessages, bool laisseSiAJour)
{
    bool ok = false;
    int erreur = 0;
    {
        TGardeEnCours garde(s_EnCours);
        if (!garde.Pris()) {
            // Busy: erreur stays 0, so the warning shown for it carries no system error number.
            ok = false;
        } else if (g_ServiceEtatSauve) {
            ok = g_ServiceEtatSauve->Sauve(nomFichier, dllDir, saison, laisseSiAJour);
            erreur = ok ? 0 : g_ServiceEtatSauve->DerniereErreur();
        } else {
            TChargeurXmp chargeur(nomFichier, dllDir);
            try {
                // No progress callback; an exception counts as a failed save, and the reader's
                // error number is still read afterwards.
                ok = chargeur.SauveSaison(saison, {}, laisseSiAJour);
            } catch (...) {
                ok = false;
            }
            erreur = chargeur.GetErreur();
        }
    }
    // Recorded on success too, as 0.
    s_DerniereErreur = erreur;
    if (!ok) {
        if (avecMessages)
            SignaleEchecSauvegarde(nomFichier, erreur);
        return false;
    }
    // Reached only on success: a failed save leaves the modification counter as it was.
    if (remetAZero) {
        CompteurModification = 0;
        if (barreEtat)
            barreEtat->SetTextePanneau(1, std::string());
    }
    if (avecMessages)
        MessageUtil(Traduit(253), BoutonsMessage::Ok);
    // Also when the save left an up-to-date file untouched.
    MemoriseDernierFichier(nomFichier, fichierIni, onFichierRecent);
    return true;
}

bool TTraiteurFichier::FichierAJour(const std::string& nomFichier, const TSaison& saison)
{
    try {
        TProgression progression;
        // The season is serialised as a save would do it, and the archive is asked whether it
        // already holds that document.
        return TChargeurXmp::ArchiveTient(nomFichier, TChargeurXmp::EcritDocument(saison, progression));
    } catch (...) {
        // Unknown: the save writes.
        return false;
    }
}

void TTraiteurFichier::MemoriseDernierFichier(const std::string& nomFichier, const std::string& fichierIni,
                                              const TRappelFichier& onFichierRecent)
{
    // Unlike GenreFichier, the full extension counts here: ".xmd" or ".xm" files are not
    // remembered.
    if (Minuscules(Extension(nomFichier)) != ".xmc")
        return;
    if (!fichierIni.empty()) {
        try {
            TFichierIni ini(fichierIni);
            ini.WriteString("General", "LastFile", nomFichier);
        } catch (...) {
            // The file is loaded or saved all the same; only the reminder is lost.
        }
    }
    if (onFichierRecent)
        onFichierRecent(nomFichier);
}

int TTraiteurFichier::ImporteDivision(const std::string& nomFichier, const std::string& dllDir)
{
    // Keeps the dot and at most three letters, upper-cased: "Foot.chfz" is tested as ".CHF".
    std::string ext = Extension(nomFichier).substr(0, 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (ext == ".CHF" || ext == ".CHP" || ext == ".DAF") {
        try {
            std::unique_ptr<TChargeur> chargeur = CreeChargeur(nomFichier, 0);
            // -1 when no reader takes the kind or it could not open the file; these three
            // extensions reach the ".ch" and ".da" readers through GenreFichier.
            return chargeur && chargeur->EstOuvert() ? chargeur->Importe() : -1;
        } catch (...) {
            return -1;
        }
    }
    if (ext == ".XMC" || ext == ".XMD") {
        try {
            return TChargeurXmp(nomFichier, dllDir).ImporteChampionnat();
        } catch (...) {
            return -1;
        }
    }
    // Any other extension declares no division: 0, which is not an error.
    return 0;
}
