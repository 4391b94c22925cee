/*
 * Implements the scripted dialog and desktop services. Each constructor installs its object as the
 * current service and keeps the one it replaced, and the destructor puts that one back, so nested
 * instances must end in reverse order. Modal forms take answers from FReponses in order.
 * Single-file open and save share FFichiers, and multiple-selection opens use FListes. File and
 * printer requests are recorded or counted before they are answered.
 */
#include "support_ui/DialoguesScriptes.h"

namespace testsupport {

TDialoguesScriptes::TDialoguesScriptes() : FAncien(InstalleDialogues(this)) {}

TDialoguesScriptes::~TDialoguesScriptes()
{
    InstalleDialogues(FAncien);
}

void TDialoguesScriptes::RepondResultat(int resultat)
{
    Repond([resultat](QDialog& dialogue) { dialogue.done(resultat); });
}

void TDialoguesScriptes::RepondFichier(const std::string& nomFichier, int indexFiltre)
{
    FFichiers.push_back({true, nomFichier, indexFiltre});
}

void TDialoguesScriptes::RefuseFichier()
{
    FFichiers.push_back({});
}

int TDialoguesScriptes::ExecuteModal(QDialog& dialogue)
{
    TitresFormes.push_back(dialogue.windowTitle().toStdString());
    // The result starts at 0, so an answer that never ends the form returns 0 unless something
    // else sets it.
    dialogue.setResult(0);
    // Modal as exec() makes it, so buttons with a modal result end it.
    dialogue.setModal(true);
    dialogue.show();
    if (Inspecte)
        Inspecte(dialogue);
    if (FReponses.empty()) {
        if (SansScript)
            SansScript(dialogue);
        else
            dialogue.done(ResultatModal::Annuler);
    } else {
        TReponse reponse = std::move(FReponses.front());
        FReponses.pop_front();
        reponse(dialogue);
    }
    // The form is hidden whatever its answer did, and its result is read after that.
    dialogue.hide();
    return dialogue.result();
}

TReponseFichier TDialoguesScriptes::ReponseFichier()
{
    // An empty queue answers the same default value that RefuseFichier queues.
    if (FFichiers.empty())
        return {};
    TReponseFichier reponse = FFichiers.front();
    FFichiers.pop_front();
    return reponse;
}

TReponseFichier TDialoguesScriptes::OuvreFichier(const TDemandeFichier& demande)
{
    DemandesOuverture.push_back(demande);
    return ReponseFichier();
}

std::vector<std::string> TDialoguesScriptes::OuvreFichiers(const TDemandeFichier& demande)
{
    // The request is recorded before the empty check, so an unscripted multiple-selection open
    // still appears in DemandesOuverture.
    DemandesOuverture.push_back(demande);
    if (FListes.empty())
        return {};
    std::vector<std::string> noms = std::move(FListes.front());
    FListes.pop_front();
    return noms;
}

TReponseFichier TDialoguesScriptes::EnregistreFichier(const TDemandeFichier& demande)
{
    DemandesEnregistrement.push_back(demande);
    return ReponseFichier();
}

bool TDialoguesScriptes::ChoisitImprimante(QPrinter&)
{
    // Counted on every call, whatever ImprimanteChoisie answers.
    ++NbChoixImprimante;
    return ImprimanteChoisie;
}

TBureauEnregistre::TBureauEnregistre() : FAncien(InstalleBureau(this)) {}

TBureauEnregistre::~TBureauEnregistre()
{
    InstalleBureau(FAncien);
}

bool TBureauEnregistre::OuvreUrl(const std::string& url)
{
    Urls.push_back(url);
    return Reussit;
}

} // namespace testsupport
