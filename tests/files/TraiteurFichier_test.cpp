/*
 * Checks TTraiteurFichier across loading, saving and importing seasons. It covers routing a path
 * to a reader by its extension, and reporting a failed load as a cause with an errno and a
 * readable text. Saving has side effects on the modification counter, the status bar, the
 * recent-file callback and the ini's LastFile, and a second load or save is refused while one
 * runs. Championships are extracted, imported, composed into seasons and merged, with teams and
 * people matched by name. Older binary kinds, written by test helpers, are read back through the
 * same load call.
 */
#include "files/TraiteurFichier.h"

#include "base/FichierIni.h"
#include "base/ServiceMessage.h"
#include "base/Utilities.h"
#include "base/oTraducteur.h"
#include "files/ChargeurChamp.h"
#include "files/ChargeurSaison.h"
#include "files/ChargeurXmp.h"
#include "model/SaisonFoot.h"
#include "support/FaultyIo.h"
#include "support/FichiersAnciens.h"
#include "support/MessagesScriptes.h"
#include "support/SaisonExemple.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <new>
#include <utility>

namespace {

using testsupport::TempDir;
using testsupport::TMessagesScriptes;

// Records the last text set on each status bar panel, so a test can see whether a save cleared the
// "Modifié" of panel 1.
class BarreTest : public TBarreEtat {
public:
    void SetTextePanneau(int panneau, const std::string& texte) override { Panneaux[panneau] = texte; }
    std::map<int, std::string> Panneaux;
};

// The French texts for the life of the object.
class TextesFrancais {
public:
    // The translator loaded from texte/Textefr.txt under AppDir makes Traduit and the failure
    // texts French. The destructor installs none, so later tests start without it.
    TextesFrancais() { InstalleTraducteur(std::make_unique<TTraducteur>(AppDir() + "texte/Textefr.txt")); }
    ~TextesFrancais() { InstalleTraducteur(nullptr); }
};

TEST(TraiteurFichier, RouteParExtensionSansSonDernierCaractere)
{
    // GenreFichier lowercases the extension and drops its last character: .XMC, .xmd and .xmc all
    // route as .xm, and .sai and .SAX as .sa. A dot in a folder name is no extension.
    EXPECT_EQ(TTraiteurFichier::GenreFichier("x.XMC"), ".xm");
    EXPECT_EQ(TTraiteurFichier::GenreFichier("dir.v2/x.xmd"), ".xm");
    EXPECT_EQ(TTraiteurFichier::GenreFichier("x.sai"), ".sa");
    EXPECT_EQ(TTraiteurFichier::GenreFichier("x.SAX"), ".sa");
    EXPECT_EQ(TTraiteurFichier::GenreFichier("x.dfx"), ".df");
    EXPECT_EQ(TTraiteurFichier::GenreFichier("dir.v2/x"), "");

    TempDir dir;
    // Two files of plain text: one whose extension no reader takes, and one of an older season
    // kind. ChargeAvecEtat runs with no dll, ini or recent callback.
    testsupport::WriteWholeFile(dir / "x.txt", "rien");
    testsupport::WriteWholeFile(dir / "x.sai", "rien");
    // A file no reader takes is a failed load, not an empty season.
    EXPECT_EQ(TTraiteurFichier::ChargeAvecEtat((dir / "x.txt").string(), "", "", {}), nullptr);
    EXPECT_EQ(TTraiteurFichier::ChargeAvecEtat((dir / "x.sai").string(), "", "", {}), nullptr);
    // The in-progress flag must be down again after failed loads, otherwise every later load would
    // be refused.
    EXPECT_FALSE(TTraiteurFichier::EnCours());

    // The team-file reader is reached by name, never by the load road.
    EXPECT_NE(dynamic_cast<TChargeurFichierEquipe*>(TTraiteurFichier::CreeChargeur("x.dfx", 0).get()), nullptr);
    // The older kinds .sax, .chp, .chf and .daf get their readers whatever their case; .xmc and
    // .txt get none from CreeChargeur.
    EXPECT_NE(dynamic_cast<TChargeurSaison*>(TTraiteurFichier::CreeChargeur("x.SAX", 0).get()), nullptr);
    EXPECT_NE(dynamic_cast<TChargeurChampionnat*>(TTraiteurFichier::CreeChargeur("x.chp", 0).get()), nullptr);
    EXPECT_NE(dynamic_cast<TChargeurChampionnat*>(TTraiteurFichier::CreeChargeur("x.CHF", 0).get()), nullptr);
    EXPECT_NE(dynamic_cast<TChargeurData*>(TTraiteurFichier::CreeChargeur("x.daf", 0).get()), nullptr);
    EXPECT_EQ(TTraiteurFichier::CreeChargeur("x.xmc", 0), nullptr);
    EXPECT_EQ(TTraiteurFichier::CreeChargeur("x.txt", 0), nullptr);
    testsupport::WriteWholeFile(dir / "x.dfx", "rien");
    EXPECT_EQ(TTraiteurFichier::ChargeAvecEtat((dir / "x.dfx").string(), "", "", {}), nullptr);
}

// A load that fails tells why, in words a user can act on, with the file's name.
TEST(TraiteurFichier, UnChargementRateDitPourquoi)
{
    TextesFrancais textes;
    TempDir dir;
    const std::string bonne = (dir / "bonne.xmc").string();
    // A whole archive saved from the complete example season. Its bytes and the document read out
    // of it are what each damaged case below is cut from.
    ASSERT_TRUE(TChargeurXmp(bonne).SauveSaison(*testsupport::CreeSaisonComplete()));
    const std::string archive = testsupport::ReadWholeFile(bonne);
    std::string document;
    ASSERT_TRUE(TChargeurXmp::LitEntreeFichier(bonne, document));

    const auto ecrit = [&](const std::string& nom, const std::string& octets) {
        testsupport::WriteWholeFile(dir / nom, octets);
        return (dir / nom).string();
    };
    std::string autreArchive;
    // Two well-formed archives: one holds an XML page that is no season, and the other holds the
    // season's document cut in half, so that cut lies inside a whole archive.
    ASSERT_TRUE(TChargeurXmp::CreeArchive("<?xml version=\"1.0\"?><html></html>", autreArchive));
    std::string documentCoupe;
    ASSERT_TRUE(TChargeurXmp::CreeArchive(document.substr(0, document.size() / 2), documentCoupe));
    // Each path comes with its expected cause and errno. Text and an empty file are not archives.
    // A start that matches the archive's first bytes but stops is cut, while PX, wrong at its
    // second byte, is not an archive. A missing path is Illisible with ENOENT, and a folder is
    // Illisible with EISDIR.
    const std::vector<std::pair<std::string, TEchecChargement>> cas = {
        {ecrit("texte.xmc", "ceci est du texte"), {TCauseChargement::PasUneArchive, 0}},
        {ecrit("vide.xmc", ""), {TCauseChargement::PasUneArchive, 0}},
        // Cut before its first four bytes were all written, it is still a cut archive.
        {ecrit("debut.xmc", "PK\x03"), {TCauseChargement::Tronque, 0}},
        {ecrit("deux.xmc", "PK"), {TCauseChargement::Tronque, 0}},
        {ecrit("court.xmc", "PX"), {TCauseChargement::PasUneArchive, 0}},
        {ecrit("coupee.xmc", archive.substr(0, archive.size() / 2)), {TCauseChargement::Tronque, 0}},
        {ecrit("document-coupe.xmc", documentCoupe), {TCauseChargement::Tronque, 0}},
        {ecrit("autre.xmc", autreArchive), {TCauseChargement::PasUneSaison, 0}},
        {ecrit("notes.txt", "rien"), {TCauseChargement::PasUneSaison, 0}},
        {ecrit("ancienne.sai", "rien"), {TCauseChargement::PasUneSaison, 0}},
        {(dir / "absente.xmc").string(), {TCauseChargement::Illisible, ENOENT}},
        {(dir / "absente.chp").string(), {TCauseChargement::Illisible, ENOENT}},
        {dir.str(), {TCauseChargement::Illisible, EISDIR}},
    };
    for (const auto& [nom, attendu] : cas) {
        TEchecChargement echec;
        // Each case must fail and fill echec. On a mismatch, the cause prints as its number along
        // with the errno.
        EXPECT_EQ(TTraiteurFichier::ChargeAvecEtat(nom, "", "", {}, &echec), nullptr) << nom;
        EXPECT_EQ(echec, attendu) << nom << ": " << static_cast<int>(echec.Cause) << ", " << echec.Erreur;
    }

    // The message names the file and the cause.
    EXPECT_EQ(TTraiteurFichier::TexteEchecChargement("/d/s.xmc", {TCauseChargement::Tronque, 0}),
              "Le fichier /d/s.xmc n'a pas pu être ouvert : il est tronqué, sa fin manque.");
    // The path is put in as given. ENOENT says the file does not exist, and errno 0 falls back to
    // saying it cannot be read.
    EXPECT_EQ(TTraiteurFichier::TexteEchecChargement("s.xmc", {TCauseChargement::Illisible, ENOENT}),
              "Le fichier s.xmc n'a pas pu être ouvert : il n'existe pas.");
    EXPECT_EQ(TTraiteurFichier::TexteEchecChargement("s.xmc", {TCauseChargement::Illisible, 0}),
              "Le fichier s.xmc n'a pas pu être ouvert : il ne peut pas être lu.");

    // A good load leaves no cause behind.
    TEchecChargement echec{TCauseChargement::Tronque, 0};
    // echec is preset to a failure, so the check proves that a good load resets it to the empty
    // default.
    EXPECT_NE(TTraiteurFichier::ChargeAvecEtat(bonne, "", "", {}, &echec), nullptr);
    EXPECT_EQ(echec, TEchecChargement{});

    // Memory running out says so: the file itself may well be whole.
    TSaisonFootball saison;
    // The int callback is called while the file loads. Throwing bad_alloc from it must end in
    // false with Illisible and ENOMEM, not be taken for a cut or damaged file.
    EXPECT_FALSE(TTraiteurFichier::ChargeFichier(
        bonne, saison, "", [](int) { throw std::bad_alloc(); }, &echec));
    EXPECT_EQ(echec, (TEchecChargement{TCauseChargement::Illisible, ENOMEM}));
    EXPECT_EQ(TTraiteurFichier::TexteEchecChargement("s.xmc", echec),
              "Le fichier s.xmc n'a pas pu être ouvert : la mémoire manque.");
}

TEST(TraiteurFichier, SauveEtRechargeEnMemorisantSeulementLesArchivesDeSaison)
{
    TempDir dir;
    TMessagesScriptes messages;
    BarreTest barre;
    barre.Panneaux[1] = "Modifié";
    std::vector<std::string> recents;
    auto recent = [&](const std::string& f) { recents.push_back(f); };
    auto saison = testsupport::CreeSaisonComplete();
    const std::string ini = dir.str() + "b.ini";

    // The global counter starts at 1, so each save shows whether it reset it.
    CompteurModification = 1;
    const std::string xmd = dir.str() + "x.xmd";
    // With both flags false, the .xmd save touches none of the counter, the recent list, the ini
    // or the messages.
    ASSERT_TRUE(TTraiteurFichier::SauveAvecEtat(xmd, *saison, false, "", ini, &barre, recent, false));
    EXPECT_EQ(CompteurModification, 1);
    EXPECT_TRUE(recents.empty());
    EXPECT_FALSE(TFichierIni(ini).ValueExists("General", "LastFile"));
    EXPECT_TRUE(messages.Messages.empty());

    const std::string xmc = dir.str() + "s.xmc";
    // With both flags true, the .xmc save resets the counter, clears panel 1, shows one Ok
    // message, passes the path to the recent callback and writes it as LastFile in the ini.
    ASSERT_TRUE(TTraiteurFichier::SauveAvecEtat(xmc, *saison, true, "", ini, &barre, recent, true));
    EXPECT_EQ(CompteurModification, 0);
    EXPECT_EQ(barre.Panneaux[1], "");
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Flags, BoutonsMessage::Ok);
    EXPECT_EQ(recents, std::vector<std::string>{xmc});
    EXPECT_EQ(TFichierIni(ini).ReadString("General", "LastFile", ""), xmc);

    // An ini file that cannot be written leaves the load good.
    std::unique_ptr<TSaison> relue = TTraiteurFichier::ChargeAvecEtat(xmc, "", "/nonexistent/b.ini", recent);
    ASSERT_NE(relue, nullptr);
    EXPECT_EQ(relue->NbChampionnat(), saison->NbChampionnat());
    // The recent callback ran for this load as well, giving its second entry.
    EXPECT_EQ(recents.size(), 2u);
    // For an .xmc, ImporteDivision gives the same result as TChargeurXmp::ImporteChampionnat on
    // that file.
    EXPECT_EQ(TTraiteurFichier::ImporteDivision(xmc, ""), TChargeurXmp(xmc).ImporteChampionnat());
}

TEST(TraiteurFichier, SauvegardeRateeGardeLeCompteurEtDitPourquoi)
{
    TextesFrancais textes;
    TMessagesScriptes messages;
    BarreTest barre;
    barre.Panneaux[1] = "Modifié";
    auto saison = testsupport::CreeSaisonComplete();
    CompteurModification = 1;
    bool rappel = false;
    // Saving into a missing folder fails: the counter, panel 1 and the season all stay as they
    // were, and the callback never runs. The one message puts the path in text 2620 with the
    // ENOENT writing text 2624, and carries a warning flag.
    EXPECT_FALSE(TTraiteurFichier::SauveAvecEtat(
        "/nonexistent/dir/s.xmc", *saison, true, "", "", &barre, [&](const std::string&) { rappel = true; }, true));
    EXPECT_EQ(CompteurModification, 1);
    EXPECT_EQ(barre.Panneaux[1], "Modifié");
    EXPECT_FALSE(rappel);
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Texte, TraduitFmt(2620, {"/nonexistent/dir/s.xmc", Traduit(2624)}));
    EXPECT_EQ(messages.Messages[0].Flags, BoutonsMessage::Ok | BoutonsMessage::Avertissement);
    // DerniereErreur keeps the errno of the failed save.
    EXPECT_EQ(TTraiteurFichier::DerniereErreur(), ENOENT);
    EXPECT_EQ(saison->NbChampionnat(), 2);

    // A disk that fills up while the archive is written: the reason says so,
    // and the file already there is left whole.
    TempDir dir;
    const std::string fichier = dir.str() + "s.xmc";
    testsupport::WriteWholeFile(fichier, "ancienne");
    auto disque = std::make_shared<testsupport::FaultyDisk>(1);
    disque->error = ENOSPC;
    {
        // The faulty disk is installed only for this block's lifetime, so the checks after it read
        // the real file.
        testsupport::DiskInstalled installe(disque);
        EXPECT_FALSE(TTraiteurFichier::SauveAvecEtat(fichier, *saison, true, "", "", &barre, {}, true));
    }
    EXPECT_EQ(disque->FailedCall(), "write");
    ASSERT_EQ(messages.Messages.size(), 2u);
    // The message reuses text 2620 with text 2621, the same text TexteErreurSysteme gives ENOSPC.
    EXPECT_EQ(messages.Messages[1].Texte, TraduitFmt(2620, {fichier, Traduit(2621)}));
    EXPECT_EQ(testsupport::ReadWholeFile(fichier), "ancienne");
    EXPECT_EQ(CompteurModification, 1);
}

TEST(TraiteurFichier, LaCauseDUnEchecDansLaLangueOuDansLesMotsDuSysteme)
{
    TextesFrancais textes;
    // Said of the file read, or of the place written to.
    EXPECT_EQ(TexteErreurSysteme(ENOENT, TAccesFichier::Lecture), Traduit(3107));
    EXPECT_EQ(TexteErreurSysteme(ENOENT, TAccesFichier::Ecriture), Traduit(2624));
    EXPECT_EQ(TexteErreurSysteme(EACCES, TAccesFichier::Lecture), Traduit(3108));
    EXPECT_EQ(TexteErreurSysteme(EACCES, TAccesFichier::Ecriture), Traduit(2622));
    // errno 0 gives 3106 when reading but 2627 when no access is given. ENOSPC gives 2621 even
    // when reading, EDQUOT shares that text, and EPERM shares EACCES's writing text.
    EXPECT_EQ(TexteErreurSysteme(0, TAccesFichier::Lecture), Traduit(3106));
    EXPECT_EQ(TexteErreurSysteme(EISDIR), Traduit(3109));
    EXPECT_EQ(TexteErreurSysteme(ENOSPC, TAccesFichier::Lecture), Traduit(2621));
    EXPECT_EQ(TexteErreurSysteme(0), Traduit(2627));
    EXPECT_EQ(TexteErreurSysteme(EDQUOT), Traduit(2621));
    EXPECT_EQ(TexteErreurSysteme(EPERM), Traduit(2622));
    EXPECT_EQ(TexteErreurSysteme(EROFS), Traduit(2623));
    EXPECT_EQ(TexteErreurSysteme(ENOTDIR), Traduit(2624));
    EXPECT_EQ(TexteErreurSysteme(EIO), Traduit(2625));
    EXPECT_EQ(TexteErreurSysteme(ENAMETOOLONG), Traduit(2626));
    // A cause the user can do little about is given in the system's words.
    EXPECT_FALSE(TexteErreurSysteme(EMFILE).empty());
    EXPECT_NE(TexteErreurSysteme(EMFILE), Traduit(2627));
}

// A progress service that tries a second load and save while its own runs.
class ServiceReentrant : public TServiceEtatSauve {
public:
    // Replaces the real load. It notes whether the flag is up, tries a nested load and a nested
    // save on the same name, and returns an empty season so the outer load succeeds.
    std::unique_ptr<TSaison> Charge(const std::string& nom, const std::string& dll) override
    {
        EnCours = TTraiteurFichier::EnCours();
        SecondeCharge = TTraiteurFichier::ChargeAvecEtat(nom, dll, "", {}) != nullptr;
        SecondeSauve =
            TTraiteurFichier::SauveAvecEtat(nom + ".xmc", TSaisonFootball(), false, dll, "", nullptr, {}, false);
        return std::make_unique<TSaisonFootball>();
    }
    bool Sauve(const std::string&, const std::string&, const TSaison&, bool) override { return true; }
    // Each field starts opposite to its expected outcome, so a passing test proves that Charge
    // wrote it.
    bool EnCours = false, SecondeCharge = true, SecondeSauve = true;
};

TEST(TraiteurFichier, UnSeulChargementOuSauvegardeALaFois)
{
    TempDir dir;
    const std::string xmc = dir.str() + "s.xmc";
    ASSERT_TRUE(TChargeurXmp(xmc).SauveSaison(*testsupport::CreeSaisonComplete()));
    ServiceReentrant service;
    // InstalleServiceEtatSauve returns the service it replaces; that service is put back right
    // after the load so later tests use it again.
    TServiceEtatSauve* ancien = InstalleServiceEtatSauve(&service);
    EXPECT_NE(TTraiteurFichier::ChargeAvecEtat(xmc, "", "", {}), nullptr);
    InstalleServiceEtatSauve(ancien);
    // Inside the load the flag was up and both nested calls were refused. No s.xmc.xmc was
    // written, and the flag is down afterwards.
    EXPECT_TRUE(service.EnCours);
    EXPECT_FALSE(service.SecondeCharge);
    EXPECT_FALSE(service.SecondeSauve);
    EXPECT_FALSE(std::filesystem::exists(xmc + ".xmc"));
    EXPECT_FALSE(TTraiteurFichier::EnCours());
}

TEST(TraiteurFichier, DivisionDeclareeParUnFichier)
{
    // x.xm keeps only .x once its last character is dropped, and like .txt no reader takes it,
    // giving 0. Missing files of a kind that has a reader give -1.
    EXPECT_EQ(TTraiteurFichier::ImporteDivision("x.xm", ""), 0);
    EXPECT_EQ(TTraiteurFichier::ImporteDivision("x.txt", ""), 0);
    EXPECT_EQ(TTraiteurFichier::ImporteDivision("/nonexistent/x.chf", ""), -1);
    EXPECT_EQ(TTraiteurFichier::ImporteDivision("/nonexistent/x.xmc", ""), -1);
}

TEST(TraiteurFichier, SaisonSimple)
{
    // Five teams give two matches a day over ten days, as six teams do, and zero teams give no
    // days. The second argument, 1005, shows up as CodePerso 5, while 12 lands in Division.
    auto cinq = TTraiteurFichier::CreeSaisonSimple(5, 1005, TDonneesChampionnat::TypeChamp);
    ASSERT_EQ(cinq->NbChampionnat(), 1);
    EXPECT_EQ(cinq->GetChampionnat(1)->GetNbMatch(), 2);
    EXPECT_EQ(cinq->GetChampionnat(1)->GetNbJour(), 10);
    EXPECT_EQ(cinq->GetChampionnat(1)->CodePerso, 5);
    auto six = TTraiteurFichier::CreeSaisonSimple(6, 12, TDonneesChampionnat::TypeChamp);
    EXPECT_EQ(six->GetChampionnat(1)->GetNbMatch(), 3);
    EXPECT_EQ(six->GetChampionnat(1)->GetNbJour(), 10);
    EXPECT_EQ(six->GetChampionnat(1)->Division, 12);
    EXPECT_EQ(TTraiteurFichier::CreeSaisonSimple(0, 12, 1)->GetChampionnat(1)->GetNbJour(), 0);
}

class ImportChampionnat : public ::testing::Test {
protected:
    // Extracts championship 1 to ligue.xmd and championship 2 to coupe.xmd, making each current
    // first. The messages from this setup are cleared so each test sees only its own.
    void SetUp() override
    {
        source = testsupport::CreeSaisonComplete();
        source->SetNumChampCourant(1);
        ASSERT_TRUE(TTraiteurFichier::ExtraitChampionnat(ligue, *source, false, "", "", nullptr, {}));
        source->SetNumChampCourant(2);
        ASSERT_TRUE(TTraiteurFichier::ExtraitChampionnat(coupe, *source, false, "", "", nullptr, {}));
        messages.Messages.clear();
    }

    // dir is declared before ligue and coupe because their initializers call dir.str(). Members
    // are built in declaration order, so moving dir below them would use it before it is built.
    TempDir dir;
    TMessagesScriptes messages;
    std::unique_ptr<TSaisonFootball> source;
    std::string ligue = dir.str() + "ligue.xmd";
    std::string coupe = dir.str() + "coupe.xmd";
};

TEST_F(ImportChampionnat, ExtraitPuisImporteDansUneAutreSaison)
{
    TSaisonFootball cible;
    // The target already has Zurich and LYON, the players Alpha (Lyon) and Zed (Zurich), and two
    // referees. Imported names must match these whatever their case.
    const int zurich = cible.AjouteEquipe("Zurich");
    const int lyon = cible.AjouteEquipe("LYON");
    cible.Joueurs().AjouteSimple(cible.CreeJoueur("Alpha", "Ali", 1, static_cast<uint16_t>(lyon)));
    cible.Joueurs().AjouteSimple(cible.CreeJoueur("Zed", "Zoe", 2, static_cast<uint16_t>(zurich)));
    cible.Arbitres().Ajoute(std::make_unique<TPersonnelStat>("ARBITRE", "paul", 70, -1));
    cible.Arbitres().Ajoute(std::make_unique<TPersonnelStat>("Autre", "Abel", 70, -1));
    // Searching for "Arbitre" "Paul" finds the referee stored as ARBITRE paul, so the comparison
    // ignores case.
    const int arbitre = cible.Arbitres().ChercheNom(NormaliseNom("Arbitre"), "Paul")->Numero;

    TDonneesChampionnat* c = TTraiteurFichier::ImporteFichier(cible, ligue, "");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(cible.NbChampionnat(), 1);
    // Imported into a season with no championship, it becomes the only one, with CodePerso 0.
    EXPECT_EQ(c->CodePerso, 0);
    EXPECT_EQ(c->GetSaison(), &cible);

    // Teams by name: Lyon reused, Nice, Paris and Lens added.
    EXPECT_EQ(cible.NbEquipe(), 5);
    EXPECT_EQ(cible.ChercheEquipe("Lyon"), lyon);
    const int nice = cible.ChercheEquipe("Nice"), lens = cible.ChercheEquipe("Lens");
    EXPECT_GE(c->IndexEquipe(lyon), 0);
    EXPECT_GE(c->IndexEquipe(nice), 0);
    EXPECT_LT(c->IndexEquipe(zurich), 0);

    // People: Alpha and the referee merged, the others shifted past the target's ids.
    EXPECT_EQ(cible.Arbitres().Nombre(), 2);
    const TJoueur* alpha = cible.Joueurs().ChercheNom("Alpha", "Ali");
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->Numero, 1);
    const TJoueur* bravo = cible.Joueurs().ChercheNom("Bravo", "Bob");
    ASSERT_NE(bravo, nullptr);
    // Bravo is new, so he takes a number above the target's 1 and 2, and his club is Lyon's id in
    // the target.
    EXPECT_GT(bravo->Numero, 2);
    EXPECT_EQ(bravo->EquipeClub, lyon);
    EXPECT_EQ(cible.Joueurs().ChercheNom("Charlie", "Carl")->EquipeClub, nice);

    // Matches, events and line-ups follow the new ids.
    const TInfoComp* m = c->GetJournee(1)->GetMatchEquipes(static_cast<uint16_t>(lyon), static_cast<uint16_t>(nice));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetScore(0), 2);
    EXPECT_EQ(m->GetArbitre(1), arbitre);
    // Line-up slots hold player numbers: slots 1 and 21 give Alpha's 1, and slot 2 gives Bravo's
    // new number.
    EXPECT_EQ(m->GetCompoCote(0, 1), 1);
    EXPECT_EQ(m->GetCompoCote(0, 2), bravo->Numero);
    EXPECT_EQ(m->GetCompoCote(0, 21), 1);
    const TListeDonnees* buteurs = c->GetButeursJournee(1);
    ASSERT_GT(buteurs->Nombre(), 0);
    // The day-1 scorer is Alpha under the target's ids, and the scorer list belongs to the target
    // season.
    EXPECT_EQ(buteurs->Get(0)->GetJoueur(), 1);
    EXPECT_EQ(buteurs->Get(0)->GetEquipe(), lyon);
    EXPECT_EQ(buteurs->GetSaison(), &cible);

    // Penalties and groups follow their teams.
    bool retrait = false;
    // Looks for a day-0 penalty against Lens, found by Lens's id in the target.
    for (int i = 0; i < c->GetPenalites().Nombre(); ++i)
        retrait |= c->GetPenalites().Get(i)->Journee == 0 && c->GetPenalites().Get(i)->Equipe1 == lens;
    EXPECT_TRUE(retrait);
    ASSERT_EQ(c->NbGroupe(), 1);
    EXPECT_EQ(c->GetGroupe(0)->GetEquipe(0), lyon);
    // The group's first team is Lyon's target id, and the ranking order string comes over as
    // written.
    EXPECT_EQ(c->OrdreClassement, "abc");
}

TEST_F(ImportChampionnat, CoupeGardeSesTirsAuButEtSesExemptes)
{
    // A bye of Brest (id 4) into slot 1, which the import must renumber.
    source->GetChampionnatId(2)->AjouteMatchSuiv(2, 4, 65535);
    source->SetNumChampCourant(2);
    // Extracted again over the fixture's coupe.xmd, so the file now carries the bye.
    ASSERT_TRUE(TTraiteurFichier::ExtraitChampionnat(coupe, *source, false, "", "", nullptr, {}));
    TSaisonFootball cible;
    cible.AjouteEquipe("Zurich");
    cible.AjouteEquipe("Bale");
    // Zurich and Bale take the first ids, so every cup team must be mapped onto a later one.
    TDonneesChampionnat* c = TTraiteurFichier::ImporteFichier(cible, coupe, "");
    ASSERT_NE(c, nullptr);
    const auto paris = static_cast<uint16_t>(cible.ChercheEquipe("Paris"));
    const auto lens = static_cast<uint16_t>(cible.ChercheEquipe("Lens"));
    // The round-1 shootout between Paris and Lens is found under their new ids, with 4 as But2.
    const TPenaltys* tab = c->CherchePenaltys(1, paris, lens);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->But2, 4);
    // The bye in slot 1 now points at Brest's id in the target, and the third-place match flag is
    // kept.
    EXPECT_EQ(c->GetMatchSuiv(1), cible.ChercheEquipe("Brest"));
    EXPECT_TRUE(c->PetiteFinale);
}

TEST_F(ImportChampionnat, ExtractionSansResultats)
{
    source->SetNumChampCourant(1);
    const std::string vide = dir.str() + "vide.xmd";
    // With the third argument true, the extracted file keeps the four teams and the players but
    // has no match on day 1, and option 4 reads 3.
    ASSERT_TRUE(TTraiteurFichier::ExtraitChampionnat(vide, *source, true, "", "", nullptr, {}));
    TSaisonFootball relue;
    ASSERT_TRUE(TTraiteurFichier::ChargeXml(vide, relue, ""));
    ASSERT_EQ(relue.NbChampionnat(), 1);
    EXPECT_EQ(relue.NbEquipe(), 4);
    EXPECT_NE(relue.Joueurs().ChercheNom("Alpha", "Ali"), nullptr);
    // A missing day counts as no match.
    EXPECT_EQ(relue.GetChampionnat(1)->GetJournee(1) ? relue.GetChampionnat(1)->GetJournee(1)->NbMatch() : 0, 0);
    EXPECT_EQ(relue.GetChampionnat(1)->GetOption(4), 3);
}

TEST_F(ImportChampionnat, LeComposeurConstruitUneSaison)
{
    TSaisonFootball saison;
    // A file line is path|label followed by a level and a value, and the value becomes the
    // championship code. "Sans fichier" has no path, so it adds a line but no championship.
    const TLignesComposeur lignes{{"$#1", 1},
                                  {"$Coupes", 2},
                                  {ligue + "|Ma ligue", 3, -1, 7},
                                  {coupe + "|Ma coupe", 3, -1, 8},
                                  {"Sans fichier", 3, -1, 9}};
    ASSERT_TRUE(TTraiteurFichier::ConstruitSaison(saison, lignes, ""));
    ASSERT_EQ(saison.NbChampionnat(), 2);
    EXPECT_EQ(saison.GetChampionnat(1)->CodeChamp, 7);
    EXPECT_EQ(saison.GetChampionnat(2)->CodeChamp, 8);
    ASSERT_EQ(saison.NbDesc(), 5);
    // The stored text is only the label after the bar.
    EXPECT_EQ(saison.GetDescBrut(2).Texte, "Ma ligue");
    EXPECT_EQ(saison.GetDesc(2).Valeur, 7);
    EXPECT_EQ(saison.GetDesc(0).Niveau, 1);
    // Paris plays in both files: one team; Echo, of Paris, merged into one player.
    EXPECT_EQ(saison.ChercheEquipe("Paris"), saison.GetChampionnat(2)->GetEquipe(0));
    int echos = 0;
    for (int i = 0; i < saison.Joueurs().Nombre(); ++i)
        echos += saison.Joueurs().Get(i)->Nom == "Echo";
    EXPECT_EQ(echos, 1);

    TSaisonFootball rate;
    std::vector<std::string> echecs;
    // A missing file makes the whole build return false and puts its path in the list, yet the
    // readable ligue is still imported, with its single line.
    EXPECT_FALSE(TTraiteurFichier::ConstruitSaison(
        rate, {{dir.str() + "absent.xmd|X", 3, -1, 1}, {ligue + "|L", 3, -1, 2}}, "", &echecs));
    EXPECT_EQ(echecs, std::vector<std::string>{dir.str() + "absent.xmd"});
    EXPECT_EQ(rate.NbChampionnat(), 1);
    EXPECT_EQ(rate.NbDesc(), 1);
}

TEST_F(ImportChampionnat, LeComposeurModifieUneSaison)
{
    auto saison = testsupport::CreeSaisonComplete();
    std::string barrages;
    // Barrage headings, a line for the season's championship 1, a line for a championship the
    // season lacks, one good file and one missing file.
    const TLignesComposeur lignes{{"$#1", 1},
                                  {"$#32771#Barrage 1", 2},
                                  {"$#32772#Barrage 2", 2},
                                  {"#101", 3, 1, 1},
                                  {"Disparue", 3, 5, 55},
                                  {coupe + "|Importée", 3, -1, 9},
                                  {dir.str() + "absent.xmd|Perdue", 3, -1, 10}};
    std::vector<std::string> echecs;
    // The barrage headings leave "3-4-" in barrages. The missing file is listed and adds no line,
    // so six of the seven lines remain.
    TTraiteurFichier::ImporteListe(*saison, lignes, "", barrages, &echecs);
    EXPECT_EQ(barrages, "3-4-");
    EXPECT_EQ(echecs, std::vector<std::string>{dir.str() + "absent.xmd"});
    // Only the listed championships remain: championship 1 is kept and the cup is imported as code
    // 9.
    ASSERT_EQ(saison->NbChampionnat(), 2);
    EXPECT_EQ(saison->GetChampionnat(1)->CodeChamp, 1);
    EXPECT_EQ(saison->GetChampionnat(2)->CodeChamp, 9);
    ASSERT_EQ(saison->NbDesc(), 6);
    // The line for the absent championship stays, with value 0.
    EXPECT_EQ(saison->GetDesc(4).Valeur, 0);
    EXPECT_EQ(saison->GetDescBrut(5).Texte, "Importée");
}

TEST(TraiteurFichier, CopieRepertoire)
{
    TempDir dir;
    std::filesystem::create_directories(dir / "a");
    testsupport::WriteWholeFile(dir / "a" / "p.jpg", "photo");
    // The target's parent folders are created. Copying a folder onto itself succeeds and leaves
    // its file as it was.
    EXPECT_TRUE(TTraiteurFichier::CopieRepertoire(dir.str() + "a/", dir.str() + "b/c/"));
    EXPECT_EQ(testsupport::ReadWholeFile(dir / "b" / "c" / "p.jpg"), "photo");
    EXPECT_TRUE(TTraiteurFichier::CopieRepertoire(dir.str() + "a/", dir.str() + "a/"));
    EXPECT_EQ(testsupport::ReadWholeFile(dir / "a" / "p.jpg"), "photo");
}

} // namespace

namespace {

// Writes the bytes unchanged, turning the vector into the string that WriteWholeFile takes.
void Ecrit(const std::filesystem::path& chemin, const std::vector<uint8_t>& octets)
{
    testsupport::WriteWholeFile(chemin, std::string(octets.begin(), octets.end()));
}

} // namespace

// Each older file kind opens through the load road and gives a season that
// holds what the file held.
TEST(TraiteurFichier, LesFichiersAnciensSOuvrentParLeChargement)
{
    TempDir dir;
    // The test helpers build the example and write each older kind; only ChargeAvecEtat reads them
    // back.
    const testsupport::SaisonAncienne ancienne = testsupport::ExempleSaison(13);

    Ecrit(dir / "s.sai", testsupport::EcritSaison(ancienne, 13));
    std::unique_ptr<TSaison> saison = TTraiteurFichier::ChargeAvecEtat((dir / "s.sai").string(), "", "", {});
    ASSERT_NE(saison, nullptr);
    EXPECT_EQ(saison->NbChampionnat(), static_cast<int>(ancienne.Championnats.size()));
    EXPECT_EQ(saison->NbEquipe(), static_cast<int>(ancienne.Equipes.size()));

    // A .chf opens as a season of one championship, made current, holding every team of the
    // example.
    Ecrit(dir / "c.chf", testsupport::EcritChampionnat(ancienne, 13));
    saison = TTraiteurFichier::ChargeAvecEtat((dir / "c.chf").string(), "", "", {});
    ASSERT_NE(saison, nullptr);
    EXPECT_EQ(saison->NbChampionnat(), 1);
    EXPECT_EQ(saison->GetNumChampCourant(), 1);
    EXPECT_EQ(saison->NbEquipe(), static_cast<int>(ancienne.Equipes.size()));

    Ecrit(dir / "d.daf", testsupport::EcritData(ancienne, 13));
    saison = TTraiteurFichier::ChargeAvecEtat((dir / "d.daf").string(), "", "", {});
    ASSERT_NE(saison, nullptr);
    EXPECT_EQ(saison->NbChampionnat(), 1);
    EXPECT_EQ(saison->NbEquipe(), static_cast<int>(ancienne.Equipes.size()));

    // A file cut short is a failed load, whatever its kind, and told as cut.
    TEchecChargement echec;
    for (const auto& [nom, octets] : {std::pair{"t.sai", testsupport::EcritSaison(ancienne, 13)},
                                      std::pair{"t.chp", testsupport::EcritChampionnat(ancienne, 13)},
                                      std::pair{"t4.sai", testsupport::EcritSaison(ancienne, 4)}}) {
        // Each file is cut at half its length, at one byte short and at three bytes; every cut
        // must report Tronque, never Endommage or PasUneSaison.
        for (const size_t taille : {octets.size() / 2, octets.size() - 1, size_t(3)}) {
            Ecrit(dir / nom, std::vector<uint8_t>(octets.begin(), octets.begin() + static_cast<long>(taille)));
            EXPECT_EQ(TTraiteurFichier::ChargeAvecEtat((dir / nom).string(), "", "", {}, &echec), nullptr) << nom;
            EXPECT_EQ(echec, (TEchecChargement{TCauseChargement::Tronque, 0})) << nom << " cut at " << taille;
        }
    }
    EXPECT_FALSE(TTraiteurFichier::EnCours());

    // A season announced as such whose counts cannot be is damaged, not some other file.
    std::vector<uint8_t> abimee = testsupport::EcritSaison(ancienne, 13);
    // Only the count is spoiled and the rest of the file is whole, so the load must report
    // Endommage.
    abimee[2] = 0x88;
    abimee[3] = 0x13; // 5000 championships
    Ecrit(dir / "abimee.sai", abimee);
    EXPECT_EQ(TTraiteurFichier::ChargeAvecEtat((dir / "abimee.sai").string(), "", "", {}, &echec), nullptr);
    EXPECT_EQ(echec, (TEchecChargement{TCauseChargement::Endommage, 0}));
    // The same road through the import of a championship.
    TSaisonFootball cible;
    std::vector<uint8_t> championnat = testsupport::EcritChampionnat(ancienne, 13);
    championnat.resize(championnat.size() / 2);
    Ecrit(dir / "t.chp", championnat);
    // FusionneFichier returns the championships it added; a cut file adds none and fills echec as
    // a load would.
    EXPECT_TRUE(TTraiteurFichier::FusionneFichier(cible, (dir / "t.chp").string(), "", true, &echec).empty());
    EXPECT_EQ(echec, (TEchecChargement{TCauseChargement::Tronque, 0}));
}

namespace {

TEST(TraiteurFichier, FusionnerUneSaisonApporteTousSesChampionnatsAvecUneLigneChacun)
{
    testsupport::CatalogueInstalle catalogue;
    TempDir dir;
    const std::string complete = dir.str() + "complete.xmc";
    {
        // A bye into the final, so the merge has one to carry over to the new ids.
        auto source = testsupport::CreeSaisonComplete();
        source->GetChampionnat(2)->AjouteMatchSuiv(2, 4, 65535);
        ASSERT_TRUE(TTraiteurFichier::SauveAvecEtat(complete, *source, false, "", "", nullptr, {}, false));
    }

    // The target is a four-team league with one referee, Arbitre Paul, and no description lines
    // yet.
    auto cible = testsupport::CreeLigueQuatreEquipes();
    cible->Arbitres().Ajoute(std::make_unique<TPersonnelStat>("Arbitre", "Paul", 70, -1));
    const int arbitre = cible->Arbitres().Get(0)->Numero;
    const int brest = cible->ChercheEquipe("Brest");
    const int idLigue = cible->GetChampionnat(1)->CodeChamp;

    // Nothing read: nothing changes, not even the description.
    EXPECT_TRUE(TTraiteurFichier::FusionneFichier(*cible, dir.str() + "absent.xmc", "", false).empty());
    EXPECT_EQ(cible->NbChampionnat(), 1);
    EXPECT_EQ(cible->NbDesc(), 0);

    // Merging the whole file (last argument false) adds both of its championships after the
    // target's one, in the file's order.
    const std::vector<TDonneesChampionnat*> ajoutes = TTraiteurFichier::FusionneFichier(*cible, complete, "", false);
    ASSERT_EQ(ajoutes.size(), 2u);
    ASSERT_EQ(cible->NbChampionnat(), 3);
    TDonneesChampionnat* ligue = ajoutes[0];
    TDonneesChampionnat* coupe = ajoutes[1];
    EXPECT_EQ(cible->GetChampionnat(2), ligue);
    EXPECT_EQ(cible->GetChampionnat(3), coupe);
    // Each under an id of its own, and each with a line, the old one first.
    EXPECT_GT(ligue->CodeChamp, idLigue);
    EXPECT_GT(coupe->CodeChamp, ligue->CodeChamp);
    ASSERT_EQ(cible->NbDesc(), 3);
    EXPECT_EQ(cible->GetDesc(0).Valeur, idLigue);
    EXPECT_EQ(cible->GetDesc(1).Valeur, ligue->CodeChamp);
    EXPECT_EQ(cible->GetDesc(2).Valeur, coupe->CodeChamp);
    // The cup's line sits at level 3, and its text carries the cup's name.
    EXPECT_EQ(cible->GetDesc(2).Niveau, 3);
    EXPECT_NE(cible->GetDescBrut(2).Texte.find("Ma coupe"), std::string::npos);

    // Paris plays in both: one team for both; Brest was already there.
    const int paris = cible->ChercheEquipe("Paris");
    EXPECT_EQ(ligue->GetEquipe(2), paris);
    EXPECT_EQ(coupe->GetEquipe(0), paris);
    EXPECT_EQ(coupe->GetEquipe(2), brest);
    const auto lens = static_cast<uint16_t>(cible->ChercheEquipe("Lens"));
    // The cup's shootout and its bye to Brest are found under target ids.
    EXPECT_NE(coupe->CherchePenaltys(1, static_cast<uint16_t>(paris), lens), nullptr);
    EXPECT_EQ(coupe->GetMatchSuiv(1), brest);
    // People once, referees merged by name, the matches following them.
    int echos = 0;
    for (int i = 0; i < cible->Joueurs().Nombre(); ++i)
        echos += cible->Joueurs().Get(i)->Nom == "Echo";
    EXPECT_EQ(echos, 1);
    EXPECT_EQ(cible->Arbitres().Nombre(), 1);
    const uint16_t lyon = static_cast<uint16_t>(cible->ChercheEquipe("Lyon"));
    const TInfoComp* m =
        ligue->GetJournee(1)->GetMatchEquipes(lyon, static_cast<uint16_t>(cible->ChercheEquipe("Nice")));
    ASSERT_NE(m, nullptr);
    // The match's referee is the target's own, matched by name, and line-up slot 2 holds Bravo's
    // number in the target.
    EXPECT_EQ(m->GetArbitre(1), arbitre);
    const TJoueur* bravo = cible->Joueurs().ChercheNom("Bravo", "Bob");
    ASSERT_NE(bravo, nullptr);
    EXPECT_EQ(m->GetCompoCote(0, 2), bravo->Numero);

    // A championship imported alone takes only the file's first.
    const std::vector<TDonneesChampionnat*> seul = TTraiteurFichier::FusionneFichier(*cible, complete, "", true);
    ASSERT_EQ(seul.size(), 1u);
    EXPECT_EQ(cible->NbChampionnat(), 4);
    EXPECT_EQ(cible->NbDesc(), 4);
    // Lyon was already merged, so this import reuses Lyon's id and adds the fourth championship
    // and its line.
    EXPECT_EQ(seul[0]->GetEquipe(0), lyon);
}

} // namespace
