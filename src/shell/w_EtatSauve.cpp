/*
 * Runs a season load or save on a worker thread behind a modal progress dialog. TEtatSauveQt
 * builds a Tf_EtatSauve over the main window, prepares it for a load or a save and runs it
 * modally. Inside that modal loop the form's single-shot timer creates a TChargeThread or a
 * TSauveThread and starts it. The worker posts progress values and its own end to the interface
 * thread as closures holding a QPointer to the form. FinThread joins the thread, copies its
 * outcome into the form and ends the dialog with OK or Cancel; the service then copies those
 * results for its callers.
 */
#include "shell/w_EtatSauve.h"

#include "base/oTraducteur.h"
#include "files/ChargeurXmp.h"
#include "model/SaisonFoot.h"
#include "platform/FilUI.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <system_error>

// --- TIOThread ---------------------------------------------------------------

TIOThread::TIOThread(std::string nomFichier, std::string dllDir, Tf_EtatSauve* forme)
    : m_NomFichier(std::move(nomFichier)), m_DllDir(std::move(dllDir)), m_Forme(forme)
{
}

TIOThread::~TIOThread()
{
    // Joining here keeps the thread's lambda, which captures this, from running on a destroyed
    // object.
    Attend();
}

void TIOThread::Demarre()
{
    m_Fil = std::thread([this] {
        // Recorded on the worker itself, so TEtatSauveQt can check that the work ran on another
        // thread than its caller's.
        m_IdFil = std::this_thread::get_id();
        bool ok = false;
        try {
            ok = Execute();
        } catch (...) {
            ok = false;
            m_Echec = EchecDeException(std::current_exception());
        }
        // Written before the end is posted; FinThread joins the thread before it reads this.
        m_Reussi = ok;
        // The end is posted after every progress value, so the form sees them all first.
        QPointer<Tf_EtatSauve> forme = m_Forme;
        PosteSurFilUI([forme] {
            if (forme)
                forme->FinThread();
        });
    });
}

void TIOThread::Attend()
{
    if (m_Fil.joinable())
        m_Fil.join();
}

void TIOThread::Progression(int valeur)
{
    // Only a change is worth a trip to the interface thread.
    if (m_Progression.exchange(valeur) == valeur)
        return;
    // A QPointer copy: if the form is destroyed before the closure runs on the interface thread,
    // the closure does nothing.
    QPointer<Tf_EtatSauve> forme = m_Forme;
    PosteSurFilUI([forme, valeur] {
        if (forme)
            forme->MajProgression(valeur);
    });
}

TChargeThread::TChargeThread(std::string nomFichier, std::string dllDir, Tf_EtatSauve* forme, TSaison& saison)
    : TIOThread(std::move(nomFichier), std::move(dllDir), forme), m_Saison(saison)
{
}

bool TChargeThread::Execute()
{
    // The loader fills m_Saison, reports each progress value through Progression, and writes a
    // failure's reason straight into m_Echec.
    return TTraiteurFichier::ChargeFichier(
        m_NomFichier, m_Saison, m_DllDir, [this](int valeur) { Progression(valeur); }, &m_Echec);
}

TSauveThread::TSauveThread(std::string nomFichier, std::string dllDir, Tf_EtatSauve* forme, const TSaison& saison,
                           bool laisseSiAJour)
    : TIOThread(std::move(nomFichier), std::move(dllDir), forme), m_Saison(saison), m_LaisseSiAJour(laisseSiAJour)
{
}

bool TSauveThread::Execute()
{
    TChargeurXmp chargeur(m_NomFichier, m_DllDir);
    const bool ok = chargeur.SauveSaison(
        m_Saison, [this](int valeur) { Progression(valeur); }, m_LaisseSiAJour);
    // Kept for FinThread, which reads it only after a failure.
    m_Erreur = chargeur.GetErreur();
    return ok;
}

// --- Tf_EtatSauve ------------------------------------------------------------

Tf_EtatSauve::Tf_EtatSauve(QWidget* parent) : TDialogue(parent)
{
    setWindowTitle(QStringLiteral("Chargement / Sauvegarde"));
    // With no close button, the title bar offers no way to end a running worker; reject and
    // closeEvent refuse Escape and other closes while one runs.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
    auto* disposition = new QVBoxLayout(this);
    Label2 = new QLabel(QStringLiteral("Chargement du fichier"), this);
    disposition->addWidget(Label2);
    auto* panel1 = new QFrame(this);
    panel1->setFrameShape(QFrame::StyledPanel);
    auto* dispositionPanel = new QVBoxLayout(panel1);
    pb_Progression = new QProgressBar(panel1);
    pb_Progression->setRange(0, 100);
    pb_Progression->setValue(0);
    dispositionPanel->addWidget(pb_Progression);
    disposition->addWidget(panel1);
    t_Declenche = new QTimer(this);
    // Single-shot, and started by PrepareChargement or PrepareSauvegarde; it fires inside exec's
    // event loop, so the worker starts once the form is modal.
    t_Declenche->setInterval(100);
    t_Declenche->setSingleShot(true);
    connect(t_Declenche, &QTimer::timeout, this, [this] { t_DeclencheTimer(); });
    resize(320, 90);
}

Tf_EtatSauve::~Tf_EtatSauve()
{
    // The worker may not outlive what it reads or writes.
    if (m_Fil)
        m_Fil->Attend();
}

TSaison* Tf_EtatSauve::PrepareChargement(const std::string& nomFichier, const std::string& dllDir)
{
    m_Mode = ModeChargement;
    m_NomFichier = nomFichier;
    m_DllDir = dllDir;
    m_ASauver = nullptr;
    // Owned by the form until PrendSaison hands it over; a failed load frees it.
    m_Nouvelle = std::make_unique<TSaisonFootball>();
    if (Traducteur()) {
        Label2->setText(QString::fromStdString(Traduit(449)));
        setWindowTitle(QString::fromStdString(Traduit(450)));
    }
    t_Declenche->start();
    return m_Nouvelle.get();
}

void Tf_EtatSauve::PrepareSauvegarde(const std::string& nomFichier, const std::string& dllDir, const TSaison& saison,
                                     bool laisseSiAJour)
{
    m_Mode = ModeSauvegarde;
    m_NomFichier = nomFichier;
    m_DllDir = dllDir;
    // Only a pointer: the caller's season must outlive the modal run.
    m_ASauver = &saison;
    m_LaisseSiAJour = laisseSiAJour;
    // Dropped so that PrendSaison cannot return a season left over from an earlier load.
    m_Nouvelle.reset();
    if (Traducteur()) {
        Label2->setText(QString::fromStdString(Traduit(451)));
        setWindowTitle(QString::fromStdString(Traduit(452)));
    }
    t_Declenche->start();
}

int Tf_EtatSauve::Execute()
{
    // Not a question to the user: the worker decides how the form ends.
    return exec();
}

std::unique_ptr<TSaison> Tf_EtatSauve::PrendSaison()
{
    // Null after Cancel; a second call after OK also returns null, since the season has already
    // been moved out.
    if (result() != ResultatModal::Ok)
        return nullptr;
    return std::move(m_Nouvelle);
}

int Tf_EtatSauve::Position() const
{
    return pb_Progression->value();
}

void Tf_EtatSauve::t_DeclencheTimer()
{
    t_Declenche->stop();
    // Records the bar's starting position before any value from the worker.
    MajProgression(0);
    if (m_Fil)
        return;
    if (m_Mode == ModeChargement && m_Nouvelle)
        m_Fil = std::make_unique<TChargeThread>(m_NomFichier, m_DllDir, this, *m_Nouvelle);
    else if (m_Mode == ModeSauvegarde && m_ASauver)
        m_Fil = std::make_unique<TSauveThread>(m_NomFichier, m_DllDir, this, *m_ASauver, m_LaisseSiAJour);
    // No worker when the form was not prepared for its mode, for instance a load without its
    // season: the dialog ends with Cancel at once.
    if (!m_Fil) {
        done(ResultatModal::Annuler);
        return;
    }
    try {
        m_Fil->Demarre();
    } catch (const std::system_error&) {
        // No thread to be had: the load or save did not happen.
        m_Fil.reset();
        m_Nouvelle.reset();
        done(ResultatModal::Annuler);
    }
}

void Tf_EtatSauve::MajProgression(int valeur)
{
    pb_Progression->setValue(valeur);
    // Records the value read back from the bar, not the value passed in.
    m_Positions.push_back(pb_Progression->value());
}

void Tf_EtatSauve::FinThread()
{
    // A finish posted after the worker has already been collected is ignored.
    if (!m_Fil)
        return;
    // The closure is posted as the last step of the thread function, so this join returns
    // promptly.
    m_Fil->Attend();
    const bool ok = m_Fil->Reussi();
    // On success the error and the reason are cleared, so the form does not report an earlier
    // failure.
    m_Erreur = ok ? 0 : m_Fil->Erreur();
    m_Echec = ok ? TEchecChargement{} : m_Fil->Echec();
    m_IdFilTravail = m_Fil->IdFil();
    m_Fil.reset();
    if (!ok)
        m_Nouvelle.reset();
    done(ok ? ResultatModal::Ok : ResultatModal::Annuler);
}

void Tf_EtatSauve::reject()
{
    // Escape or the title bar cannot stop a worker half way.
    if (!m_Fil)
        TDialogue::reject();
}

void Tf_EtatSauve::closeEvent(QCloseEvent* event)
{
    if (m_Fil)
        event->ignore();
    else
        TDialogue::closeEvent(event);
}

// --- TEtatSauveQt ------------------------------------------------------------

TEtatSauveQt::TEtatSauveQt() : m_Ancien(InstalleServiceEtatSauve(this)) {}

TEtatSauveQt::~TEtatSauveQt()
{
    // Puts back whatever service was installed before this one, null included.
    InstalleServiceEtatSauve(m_Ancien);
}

int TEtatSauveQt::Execute(Tf_EtatSauve& forme)
{
    const int resultat = forme.Execute();
    m_Positions = forme.Positions();
    // False when no worker ran (the default id) or when it ran on the caller's own thread.
    m_AutreFil = forme.IdFilTravail() != std::thread::id() && forme.IdFilTravail() != std::this_thread::get_id();
    m_Erreur = resultat == ResultatModal::Ok ? 0 : forme.Erreur();
    m_Echec = resultat == ResultatModal::Ok ? TEchecChargement{} : forme.EchecChargement();
    return resultat;
}

namespace {

// The window the progress form is shown over: the top of the active window's
// parents, the main window. A window of a page (the match sheet a forecast
// opens in its own window) is freed with its page while a load runs, and
// would free the form, which lives on the caller's stack, with it.
QWidget* FenetreDeBase()
{
    QWidget* fenetre = QApplication::activeWindow();
    // Climbs from the active window to its top ancestor; null when no window is active, and the
    // form then has no parent.
    while (fenetre != nullptr && fenetre->parentWidget() != nullptr)
        fenetre = fenetre->parentWidget();
    return fenetre;
}

} // namespace

std::unique_ptr<TSaison> TEtatSauveQt::Charge(const std::string& nomFichier, const std::string& dllDir)
{
    // On the stack, so the form and its worker are gone before Charge returns.
    Tf_EtatSauve forme(FenetreDeBase());
    forme.PrepareChargement(nomFichier, dllDir);
    if (Execute(forme) != ResultatModal::Ok)
        return nullptr;
    return forme.PrendSaison();
}

bool TEtatSauveQt::Sauve(const std::string& nomFichier, const std::string& dllDir, const TSaison& saison,
                         bool laisseSiAJour)
{
    Tf_EtatSauve forme(FenetreDeBase());
    forme.PrepareSauvegarde(nomFichier, dllDir, saison, laisseSiAJour);
    return Execute(forme) == ResultatModal::Ok;
}
