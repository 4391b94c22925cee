/*
 * Provides helpers for bringing the real main window up on a saved archive. SetUp registers the
 * card pages, copies the program folder into Dossier, installs a fixed clock, saves the fixture's
 * season as saison.xmc, and makes messages answer Ok. DemarreSurArchive then builds the window on
 * that folder and opens the file. TearDown destroys the window before restoring the clock and the
 * working folder.
 */
#include "support_ui/FenetreSurArchive.h"

#include "files/TraiteurFichier.h"
#include "pages/fiches/w_FicheArbitre.h"
#include "pages/fiches/w_FicheEntraineur.h"
#include "pages/fiches/w_FicheJoueur.h"
#include "pages/fiches/w_FicheStade.h"
#include "support/SaisonExemple.h"

#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>

namespace testsupport {

namespace {
constexpr int AttenteActivation = 5000; // ms
}

bool MontreActive(QWidget& fenetre, QSize taille)
{
    if (taille.isValid())
        fenetre.resize(taille);
    fenetre.show();
    // The first activation's work done before anything else, as at start.
    QCoreApplication::processEvents();
    fenetre.activateWindow();
    QApplication::setActiveWindow(&fenetre);
    // Activation arrives through the event loop, so it is polled for up to AttenteActivation ms.
    // The function returns false if it never comes.
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &fenetre; }, AttenteActivation);
}

void TourneMolette(QWidget& W, int Delta)
{
    const QPointF C = QRectF(W.rect()).center();
    QWheelEvent Event(C, W.mapToGlobal(C), {}, {0, Delta}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    // The event is marked spontaneous and passed through the application's notify, so it is
    // handled as if the window system delivered it.
    QSpontaneKeyEvent::setSpontaneous(&Event);
    QApplication::instance()->notify(&W, &Event);
}

void FenetreSurArchive::SetUp()
{
    // Saved so that TearDown can restore the working folder.
    AncienDossier = std::filesystem::current_path();
    // The window registers its pages once per run, cards included, and card
    // tests replace or clear those openers: the window opens the program's own.
    EnregistrePagesFiches();
    EnregistrePagesFichesAutres();
    EnregistrePagesFicheStade();
    EnregistrePagesFicheEntraineur();
    CopieDossierProgramme(Dossier.path());
    // The previous clock is kept for TearDown. The fixed clock gives the window the same "today"
    // on every run.
    AncienneHorloge = InstalleHorloge(std::make_shared<THorlogeFixe>(TDateHeure{2024, 9, 20}));
    Fichier = (Dossier / "saison.xmc").string();
    // A fatal failure here stops the test before its body runs when the archive cannot be saved.
    ASSERT_TRUE(TTraiteurFichier::SauveAvecEtat(Fichier, *SaisonArchivee(), true, "", "", nullptr, {}, false));
    Messages.ReponseParDefaut = ReponseMessage::Ok;
}

std::unique_ptr<TSaisonFootball> FenetreSurArchive::SaisonArchivee() const
{
    return CreeLigueQuatreEquipes();
}

void FenetreSurArchive::TearDown()
{
    // The window is destroyed first, while the clock and working folder it ran with are still in
    // place.
    Fenetre.reset();
    InstalleHorloge(AncienneHorloge);
    std::filesystem::current_path(AncienDossier);
}

void FenetreSurArchive::DemarreSurArchive()
{
    Fenetre = std::make_unique<Tf_Principale>(Dossier.str());
    // ASSERT returns only from this helper. The calling test goes on unless it checks for a fatal
    // failure.
    ASSERT_EQ(Fenetre->TagApplication, 0);
    ASSERT_TRUE(Fenetre->OuvreFichier(Fichier));
}

} // namespace testsupport
