#pragma once
// The real main window, with the program's own cards, started on a copy of the
// program folder, with a season (the four-team league unless a fixture says
// otherwise) saved as "saison.xmc" in it, scripted dialogs and messages, the
// progress form and "today" fixed at 20 September 2024.

#include "base/Horloge.h"
#include "model/SaisonFoot.h"
#include "shell/w_EtatSauve.h"
#include "shell/w_Principale.h"
#include "support/MessagesScriptes.h"
#include "support/TestSupport.h"
#include "support_ui/DialoguesScriptes.h"
#include "support_ui/DossierProgramme.h"

#include <QSize>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

class QWidget;

namespace testsupport {

// Shows a window (at Taille, when given) and makes it the active one, as the
// user has it: the focus then moves as clicks and keys move it. False when it
// never becomes active.
[[nodiscard]] bool MontreActive(QWidget& fenetre, QSize taille = {});

// A wheel notch over the middle of W as the window system delivers it: a
// sent one would neither go on to the parents nor give the focus.
void TourneMolette(QWidget& W, int Delta = -120);

class FenetreSurArchive : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The season written into the archive.
    virtual std::unique_ptr<TSaisonFootball> SaisonArchivee() const;

    // Starts the window and opens the archive in it.
    void DemarreSurArchive();
    // Runs a command through the window and gives the page it shows, when of that class.
    template <class P> P* PageDe(int code, int param = 0)
    {
        EXPECT_TRUE(Fenetre->ExecuteCommande(code, param));
        return dynamic_cast<P*>(Fenetre->GetPageCourante());
    }

    TempDir Dossier;
    TDialoguesScriptes Dialogues;
    TMessagesScriptes Messages;
    TEcranFixe Ecran;
    TEtatSauveQt EtatSauve;
    std::filesystem::path AncienDossier;
    std::shared_ptr<THorloge> AncienneHorloge;
    std::unique_ptr<Tf_Principale> Fenetre;
    std::string Fichier;
};

} // namespace testsupport
