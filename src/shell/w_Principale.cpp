/*
 * The program's main window. At start-up it prepares the season's surroundings; it builds the menu
 * tree and the menu bar, and sends every command to a file action, a page, or nothing.
 * ExecuteCommande is the one dispatcher: tree nodes, the menu bar, shortcuts, favourites, pages
 * and the history all pass through it. A command that shows a page becomes the current step, and
 * the step it replaces goes onto the back history. A page is replaced only after PeutQuitterPage
 * agrees, and FReconstruit keeps the tree's signals from running commands while menus are rebuilt
 * or a node is selected by code.
 */
#include "shell/w_Principale.h"

#include "base/FichierIni.h"
#include "base/ServiceMessage.h"
#include "base/Version.h"
#include "base/oTraducteur.h"
#include "controls/ArbreRetour.h"
#include "controls/BoutonCoche.h"
#include "controls/Dessin.h"
#include "controls/ImageFond.h"
#include "files/Blasons.h"
#include "files/ImageManager.h"
#include "files/Stats.h"
#include "model/LectureParametre.h"
#include "model/SaisonFoot.h"
#include "pagebase/Commande.h"
#include "pages/Pages.h"
#include "platform/Couleurs.h"
#include "platform/Dialogues.h"
#include "platform/Ecran.h"
#include "platform/Langue.h"
#include "shell/w_About.h"
#include "shell/w_AstuceJour.h"
#include "shell/w_ChoixLangue.h"
#include "shell/w_Favoris.h"
#include "shell/w_Ouverture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>
#include <cassert>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

// Text ids handed to Traduit and TraduitFmt.
enum : int {
    TexteFichier = 1,
    TexteModifie = 18,
    TexteCouleurs = 36,
    TexteTaille = 37,
    TexteNavigation = 1311,
    TexteHorsEcriture = 3520,
    TexteHorsEcriturePlusieurs = 3623,
};

// Below this many colours the display is refused at start-up (step 11 of FormCreate).
constexpr int MinCouleurs = 65535;

// Commands that never enter the history (dialogs and file commands).
bool NonEnregistrable(int code)
{
    // A command in this list is never recorded, whatever its caption; ExecuteCommande also skips
    // any command whose caption contains "...".
    switch (code) {
    case 7:
    case 9:
    case 11:
    case 12:
    case 25:
    case 144:
    case 145:
    case 146:
    case 176:
    case 177:
    case 178:
    case 179:
    case 180:
    case 194:
    case 204:
    case 215:
        return true;
    default:
        return false;
    }
}

// Views that are not replayed after a championship switch: they depend on a
// choice made in the championship left.
bool SansRejeu(int code)
{
    // After a command in these ranges runs, FCommandeRejouee is 0, so a later championship switch
    // replays no view at all.
    return (code >= 26 && code <= 32) || code == 34 || code == 39 || (code >= 121 && code <= 131) || code == 156 ||
           code == 191 || (code >= 199 && code <= 202);
}

// The families of the remembered selections: team statistics, general
// information, history.
bool DansFamille(int famille, int code)
{
    // Family 0 keeps 121..131, family 1 keeps 26..32 and 34..39, and any other family number keeps
    // 199..202. ReinitSelections clears each family the recorded code is not in: code 30 clears
    // families 0 and 2 and keeps family 1.
    switch (famille) {
    case 0:
        return code >= 121 && code <= 131;
    case 1:
        return (code >= 26 && code <= 32) || (code >= 34 && code <= 39);
    default:
        return code >= 199 && code <= 202;
    }
}

// The codes of the command table that open a page or a page's dialog. Until
// the page is registered such a command does nothing.
bool CodePage(int code)
{
    // Consulted only after CommandePage found no handler: code 17 lies outside these ranges, so
    // without a handler it goes on to ExecuteCommandeSupplementaire.
    return (code >= 13 && code <= 24 && code != 17) || (code >= 26 && code <= 34) || (code >= 40 && code <= 45) ||
           (code >= 62 && code <= 73) || (code >= 116 && code <= 119) || (code >= 121 && code <= 125) ||
           (code >= 128 && code <= 132) || (code >= 134 && code <= 165) || (code >= 170 && code <= 176) ||
           code == 178 || code == 193 || code == 194 || (code >= 199 && code <= 202) || code == 217 || code == 218;
}

QString Qs(const std::string& texte)
{
    return QString::fromStdString(texte);
}

std::string SansDossier(const std::string& nom)
{
    // Cuts at the last slash or backslash, so both separators work; a name with neither comes back
    // whole.
    const auto pos = nom.find_last_of("/\\");
    return pos == std::string::npos ? nom : nom.substr(pos + 1);
}

// The tree and the menu bar in the colours of the panels around them, their
// scroll bars and drop-down menus included.
QString StyleArbre()
{
    return QStringLiteral("QTreeWidget { background-color: #2B4C9B; color: #FFFFFF; }"
                          "QTreeWidget::item:selected { background-color: #182C5E; color: #FFE666; }"
                          "QScrollBar:vertical { background: #182C5E; width: 12px; margin: 0; }"
                          "QScrollBar:horizontal { background: #182C5E; height: 12px; margin: 0; }"
                          "QScrollBar::handle { background: #4F74C8; border: 1px solid #6F94E8; border-radius: 4px; }"
                          "QScrollBar::handle:vertical { min-height: 24px; }"
                          "QScrollBar::handle:horizontal { min-width: 24px; }"
                          "QScrollBar::handle:hover { background: #6F94E8; }"
                          "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
                          "QScrollBar::add-page, QScrollBar::sub-page { background: none; }");
}

QString StyleBarreMenu()
{
    return QStringLiteral("QMenuBar { background-color: #2B4C9B; color: #FFFFFF; }"
                          "QMenuBar::item { background: transparent; padding: 3px 8px; }"
                          "QMenuBar::item:selected { background-color: #4F74C8; }"
                          "QMenuBar::item:pressed { background-color: #182C5E; color: #FFE666; }"
                          "QMenu { background-color: #2B4C9B; color: #FFFFFF; border: 1px solid #182C5E; }"
                          "QMenu::item { padding: 3px 20px 3px 16px; }"
                          "QMenu::item:selected { background-color: #182C5E; color: #FFE666; }"
                          "QMenu::item:disabled { color: #9FB0D8; }"
                          "QMenu::separator { height: 1px; background: #4F74C8; margin: 3px 6px; }");
}

// A node's place in the tree, by the captions from the top: it outlives the
// rebuilding of the tree, where the node itself does not.
QStringList Chemin(const QTreeWidgetItem* noeud)
{
    QStringList chemin;
    // Walks up to the top and prepends, so the list reads from the top heading down to the node.
    for (; noeud != nullptr; noeud = noeud->parent())
        chemin.prepend(noeud->text(0));
    return chemin;
}

std::set<QStringList> NoeudsOuverts(QTreeWidget* arbre)
{
    std::set<QStringList> ouverts;
    // Visits every node of the tree, the children of collapsed nodes included.
    for (QTreeWidgetItemIterator it(arbre); *it != nullptr; ++it)
        if ((*it)->isExpanded())
            ouverts.insert(Chemin(*it));
    return ouverts;
}

void OuvreNoeuds(QTreeWidget* arbre, const std::set<QStringList>& ouverts)
{
    // Nothing to reopen: the walk over the whole new tree is skipped.
    if (ouverts.empty())
        return;
    for (QTreeWidgetItemIterator it(arbre); *it != nullptr; ++it)
        if (ouverts.count(Chemin(*it)) != 0)
            (*it)->setExpanded(true);
}

// A menu node's data: a command code up to 255; above, a recent file n as
// (n shl 8) + 255 and a championship as its id shl 8.
constexpr uint32_t MarqueFichierRecent = 255;

bool DonneeFichierRecent(uint32_t donnee)
{
    // The low byte marks a recent file: recent file 2 is stored as (2 << 8) + 255 = 767, whose low
    // byte is 255.
    return (donnee & 0xFF) == MarqueFichierRecent;
}

bool DonneeChampionnat(uint32_t donnee)
{
    // Above 255 and not marked as a recent file: championship 3 is stored as 3 << 8 = 768, whose
    // low byte is 0.
    return donnee > 255 && !DonneeFichierRecent(donnee);
}

TFondCopie* Panneau(QWidget* parent, TFond* modele)
{
    auto* panneau = new TFondCopie(parent);
    if (modele != nullptr)
        panneau->SetModele(modele);
    return panneau;
}

} // namespace

void TArbreMenu::keyPressEvent(QKeyEvent* event)
{
    // FTouches is above zero only while the base tree handles a key press, including any
    // current-item changes the press sets off.
    ++FTouches;
    QTreeWidget::keyPressEvent(event);
    --FTouches;
}

// ------------------------------------------------------------ TStatutPrincipal

TStatutPrincipal::TStatutPrincipal(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    setStyleSheet(QStringLiteral("QStatusBar { background-color: #18305E; }"
                                 "QStatusBar QLabel { color: #FFFFFF; padding-left: 4px; }"));
    for (int i = 0; i < NbPanneaux; ++i) {
        FPanneaux[i] = new QLabel(this);
        // Panel 2 gets the stretch and at least 300 pixels; each of the others gets at least 120.
        FPanneaux[i]->setMinimumWidth(i == 2 ? 300 : 120);
        addWidget(FPanneaux[i], i == 2 ? 1 : 0);
    }
    // Its own height, whatever the panels above it ask: the state of the
    // season and the page's texts stay in sight.
    ensurePolished();
    // Polished first, so the style sheet's padding is part of the size hint that the fixed height
    // is taken from.
    setFixedHeight(sizeHint().height());
}

void TStatutPrincipal::SetTextePanneau(int panneau, const std::string& texte)
{
    // Only texts written here to panel 2 are counted, which lets MajTexteStatut see whether a
    // command's page wrote its own text; SetTexteFenetre writes without counting.
    if (panneau == 2)
        ++FNbTextesPage;
    SetTexteFenetre(panneau, texte);
}

void TStatutPrincipal::SetTexteFenetre(int panneau, const std::string& texte)
{
    // Panel numbers outside 0..NbPanneaux-1 are ignored.
    if (panneau >= 0 && panneau < NbPanneaux)
        FPanneaux[panneau]->setText(Qs(texte));
}

std::string TStatutPrincipal::TextePanneau(int panneau) const
{
    // An out-of-range panel reads as an empty string.
    return panneau >= 0 && panneau < NbPanneaux ? FPanneaux[panneau]->text().toStdString() : std::string();
}

// ---------------------------------------------------------------- Tf_Principale

Tf_Principale::Tf_Principale(const std::string& Dossier, QWidget* parent) : QMainWindow(parent), FAppDir(Dossier)
{
    // Every path below is built by plain concatenation, so the folder must end with a slash.
    if (!FAppDir.empty() && FAppDir.back() != '/')
        FAppDir += '/';
    CreeComposants();
    FormCreate();
}

Tf_Principale::~Tf_Principale()
{
    // Pages go before the season they show.
    if (FPageCourante)
        delete FPageCourante.data();
    // QPointer entries: pages Qt has already deleted read as null and are skipped.
    for (auto& page : FPagesGardees)
        if (page)
            delete page.data();
    FPagesGardees.clear();
    for (auto& page : FPagesALiberer)
        if (page)
            delete page.data();
    FPagesALiberer.clear();
    // The season and the installed services go in FormDestroy, after every page is gone.
    FormDestroy();
}

void Tf_Principale::CreeComposants()
{
    // May be null; each panel then keeps its default background.
    TDessin* dessin = Dessin();
    setObjectName(QStringLiteral("f_Principale"));

    Statut = new TStatutPrincipal(this);
    setStatusBar(Statut);
    mm_Menu = new QMenuBar(this);
    mm_Menu->setStyleSheet(StyleBarreMenu());
    setMenuBar(mm_Menu);
    t_AutoSave = new QTimer(this);
    connect(t_AutoSave, &QTimer::timeout, this, [this] { OnAutoSave(); });

    Panel2 = Panneau(this, dessin != nullptr ? dessin->FondToutBleu : nullptr);
    setCentralWidget(Panel2);
    auto* colonneFond = new QVBoxLayout(Panel2);
    colonneFond->setContentsMargins(0, 0, 0, 0);
    colonneFond->setSpacing(0);
    Shape1 = new QWidget(Panel2);
    Shape1->setFixedHeight(2);
    Shape1->setAutoFillBackground(true);
    Shape1->setStyleSheet(QStringLiteral("background-color: #C8744F;"));
    colonneFond->addWidget(Shape1);
    auto* ligne = new QHBoxLayout;
    ligne->setContentsMargins(4, 4, 4, 4);
    ligne->setSpacing(4);
    colonneFond->addLayout(ligne, 1);

    // The tree menu, with the history buttons above it.
    fc_Menu = Panneau(Panel2, dessin != nullptr ? dessin->FondMenuBleu : nullptr);
    fc_Menu->setFixedWidth(240);
    auto* colonneMenu = new QVBoxLayout(fc_Menu);
    colonneMenu->setContentsMargins(6, 2, 6, 6);
    colonneMenu->setSpacing(2);
    auto* ligneHistorique = new QHBoxLayout;
    sb_Back = new QToolButton(fc_Menu);
    sb_Back->setArrowType(Qt::LeftArrow);
    sb_Back->setAutoRaise(true);
    Label1 = new QLabel(fc_Menu);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("color: #FFE666; font-weight: bold;"));
    sb_Forward = new QToolButton(fc_Menu);
    sb_Forward->setArrowType(Qt::RightArrow);
    sb_Forward->setAutoRaise(true);
    ligneHistorique->addWidget(sb_Back);
    ligneHistorique->addWidget(Label1, 1);
    ligneHistorique->addWidget(sb_Forward);
    colonneMenu->addLayout(ligneHistorique);
    tv_Menu = new TArbreMenu(fc_Menu);
    tv_Menu->setHeaderHidden(true);
    tv_Menu->setFrameShape(QFrame::NoFrame);
    tv_Menu->setStyleSheet(StyleArbre());
    RetourALaLigne(*tv_Menu);
    // The tree scrolls: however many headings are open, it asks no more
    // height of the window than it has.
    tv_Menu->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    // The Ignored vertical policy lets the layout give the tree whatever height is left, however
    // many rows it holds.
    tv_Menu->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    colonneMenu->addWidget(tv_Menu, 1);
    ligne->addWidget(fc_Menu);

    // The title band and the page area.
    auto* colonneDroite = new QVBoxLayout;
    colonneDroite->setSpacing(4);
    Panel5 = Panneau(Panel2, dessin != nullptr ? dessin->FondCarrebleuSimple : nullptr);
    auto* lignePanel5 = new QHBoxLayout(Panel5);
    lignePanel5->setContentsMargins(0, 0, 0, 0);
    fc_Titre = Panneau(Panel5, dessin != nullptr ? dessin->FondCarrebleu : nullptr);
    fc_Titre->setFixedHeight(34);
    auto* ligneTitre = new QHBoxLayout(fc_Titre);
    ligneTitre->setContentsMargins(12, 4, 12, 4);
    l_Titre = new QLabel(fc_Titre);
    l_Titre->setStyleSheet(QStringLiteral("color: #FFE666; font-weight: bold; font-size: 14px;"));
    ud_Champ = new QSpinBox(fc_Titre);
    ud_Champ->setRange(1, 1);
    ud_Champ->setFixedWidth(40);
    ud_Champ->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    ud_Champ->setToolTip(QString());
    ligneTitre->addWidget(l_Titre, 1);
    ligneTitre->addWidget(ud_Champ);
    lignePanel5->addWidget(fc_Titre);
    colonneDroite->addWidget(Panel5);
    // The title band shows once a season with championships is open.
    Panel5->hide();

    fc_Principale = Panneau(Panel2, dessin != nullptr ? dessin->FondCarrebleu : nullptr);
    auto* pilePrincipale = new QVBoxLayout(fc_Principale);
    pilePrincipale->setContentsMargins(12, 12, 12, 12);
    Image1 = new QLabel(fc_Principale);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setText(Qs(std::string(NomProduit)));
    Image1->setStyleSheet(QStringLiteral("color: #C8744F; font-size: 48px; font-weight: bold;"));
    p_FondAffiche = new QWidget(fc_Principale);
    p_FondAffiche->hide();
    pilePrincipale->addWidget(Image1, 1);
    pilePrincipale->addWidget(p_FondAffiche, 1);
    colonneDroite->addWidget(fc_Principale, 1);
    ligne->addLayout(colonneDroite, 1);

    Precedent = new QAction(this);
    // Alt+Left and Alt+Right walk the same history as the two arrow buttons.
    Precedent->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    Suivant = new QAction(this);
    Suivant->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    addAction(Precedent);
    addAction(Suivant);
    // The keys of the usual file commands; each does what its menu command does, when it offers it.
    const auto raccourci = [this](QKeySequence touches, std::function<void()> action) {
        auto* a = new QAction(this);
        a->setShortcut(touches);
        addAction(a);
        connect(a, &QAction::triggered, this, std::move(action));
        return a;
    };
    // Open needs no season; Save acts only when a season is open, and Print only when the current
    // page says it can be printed.
    ToucheOuvrir = raccourci(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { ExecuteCommande(Commande::Ouvrir, -1); });
    ToucheEnregistrer = raccourci(QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
        if (FSaison)
            ExecuteCommande(Commande::Enregistrer, -1);
    });
    ToucheImprimer = raccourci(QKeySequence(Qt::CTRL | Qt::Key_P), [this] {
        if (FPageCourante && FPageCourante->Imprimable())
            ExecuteCommande(CodeMenu::Imprimer, -1);
    });
    connect(Precedent, &QAction::triggered, this, [this] { sb_BackClick(); });
    connect(Suivant, &QAction::triggered, this, [this] { sb_ForwardClick(); });
    connect(sb_Back, &QToolButton::clicked, this, [this] { sb_BackClick(); });
    connect(sb_Forward, &QToolButton::clicked, this, [this] { sb_ForwardClick(); });
    connect(tv_Menu, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* noeud, QTreeWidgetItem* ancien) {
        // Current-item changes made by code while FReconstruit is set run no command.
        if (FReconstruit || noeud == nullptr)
            return;
        // Taken before the command runs, so the checks below can tell whether it rebuilt the tree.
        const int reconstructions = FNbReconstructions;
        const int donnee = DonneeNoeud(noeud);
        const bool clavier = tv_Menu->ParClavier();
        const bool vue = tv_MenuChange(noeud);
        // Walking the tree with the arrow keys goes on from the entry just run:
        // back on the one before, or on the view a championship replays, the
        // next arrow would run this entry again.
        const bool championnat = DonneeChampionnat(static_cast<uint32_t>(donnee));
        // For instance, the Down key lands on a championship whose switch rebuilt the menus: that
        // championship's node is selected in the new tree, and the next arrow goes on from it.
        if (clavier && championnat && reconstructions != FNbReconstructions) {
            SelectionneNoeud(donnee);
            return;
        }
        // A command that rebuilt the menus (a file opened, a championship
        // chosen) took both nodes with the old tree; one that went on to
        // another view (a match search to its results) put the tree on it.
        if (vue || clavier || ancien == nullptr || reconstructions != FNbReconstructions ||
            tv_Menu->currentItem() != noeud)
            return;
        // The command shows no view: the selection goes back where it was.
        FReconstruit = true;
        // FReconstruit is set around this call so that putting the former node back does not run
        // its command.
        tv_Menu->setCurrentItem(ancien);
        FReconstruit = false;
    });
    // A mouse press selects the row under the mouse after the command of the
    // press has run; when that command put the tree on another node (its view
    // shown elsewhere, or none shown) the highlight stays on the current node.
    connect(tv_Menu, &QTreeWidget::itemSelectionChanged, this, [this] {
        QTreeWidgetItem* courant = tv_Menu->currentItem();
        const QList<QTreeWidgetItem*> choisis = tv_Menu->selectedItems();
        // Nothing to do when the selection is already the current row alone.
        if (courant == nullptr || (choisis.size() == 1 && choisis.front() == courant))
            return;
        {
            // Blocked so that this reselection does not fire itemSelectionChanged back into this
            // handler.
            const QSignalBlocker silence(tv_Menu->selectionModel());
            tv_Menu->selectionModel()->select(tv_Menu->currentIndex(),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        tv_Menu->viewport()->update();
    });
    // The selection moves when the button goes down; the click comes when it is
    // released. A click on the entry that was already current runs it again
    // (a dialog cancelled, a page to show afresh), one that just made it current does not.
    tv_Menu->viewport()->installEventFilter(this);
    connect(tv_Menu, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem* noeud) {
        // Set only when the pressed node was already current before the press (FNoeudAvantClic,
        // taken by eventFilter); a press that moves the current item clears it.
        FNoeudRejoue = noeud != nullptr && noeud == FNoeudAvantClic ? noeud : nullptr;
    });
    connect(tv_Menu, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* noeud) {
        // Cleared at once so a later click cannot inherit it. The command runs again only if the
        // tree was not rebuilt meanwhile and the node is still current.
        const bool rejoue = noeud != nullptr && noeud == FNoeudRejoue;
        FNoeudRejoue = nullptr;
        if (rejoue && !FReconstruit && tv_Menu->currentItem() == noeud)
            tv_MenuChange(noeud);
    });
    connect(ud_Champ, &QSpinBox::valueChanged, this, [this](int valeur) {
        // Set by PlaceUpDown, so moving the spin box by code selects no championship.
        if (FMajUpDown)
            return;
        // A refused switch, such as a bad position or a page that cannot be left, puts the spin
        // box back at FPositionUpDown.
        if (!ud_ChampChangingEx(valeur))
            PlaceUpDown(FPositionUpDown);
    });
    InstalleRaccourcisFavoris(this, [this](int n) { Action1Execute(n); });
}

// ------------------------------------------------------------------ start-up

void Tf_Principale::ArretDemarrage(const std::string& chemin)
{
    // No translator may be there yet: a plain box.
    QMessageBox boite(QMessageBox::NoIcon, Qs(std::string(NomProduit)), Qs("Fichier \"" + chemin + "\" introuvable"),
                      QMessageBox::Ok, this);
    // Run through Dialogues like every other modal box.
    Dialogues().ExecuteModal(boite);
    // Marks the run to stop; FormCreate returns right after each call, and no later start-up step
    // runs.
    TagApplication = TagArret;
}

void Tf_Principale::FormCreate()
{
    // 1. The history and the kept pages start empty.
    Precedent->setEnabled(false);
    Suivant->setEnabled(false);
    sb_Back->setEnabled(false);
    sb_Forward->setEnabled(false);

    // 2.
    if (FVersion.empty())
        FVersion = VersionProgramme();

    // 3. File dialogs open in the save folder.
    std::error_code err;
    // Errors go into err rather than being thrown; a missing folder leaves the working directory
    // as it was.
    if (fs::is_directory(FAppDir + "sauvegarde", err))
        fs::current_path(FAppDir + "sauvegarde", err);

    // 4. The settings, and Qt's own dialogs in the language chosen.
    LitReglages();
    // FLangue must be known here, which is why LitReglages, and the language dialog it may show,
    // come first.
    ChargeTraductionsQt(FLangue);
    // The window and its panels were made before the language was known, in
    // the desktop's locale, and the pages made in them take their locale from
    // them (a calendar's month and day names): they follow the program's language.
    setLocale(QLocale());

    // 5. The translator.
    const std::string fichierTexte = FAppDir + "texte/Texte" + FLangue + ".txt";
    // Without the language's text file the start stops, and none of the later steps run.
    if (!fs::is_regular_file(fichierTexte, err)) {
        ArretDemarrage(fichierTexte);
        return;
    }
    auto traducteur = std::make_unique<TTraducteur>(fichierTexte);
    traducteur->SetNomProduit(NomProduit);
    FTraducteur = traducteur.get();
    // FTraducteur keeps a plain pointer, used only to check later that this translator is still
    // the one installed.
    InstalleTraducteur(std::move(traducteur));

    // 6.
    Label1->setText(Qs(Traduit(TexteNavigation)));

    // 7. The championship catalogue.
    const std::string fichierCatalogue = FAppDir + "config/" + FNomCatalogue;
    if (!fs::is_regular_file(fichierCatalogue, err)) {
        ArretDemarrage(fichierCatalogue);
        return;
    }
    auto catalogue = std::make_unique<TLectureParam>(fichierCatalogue);
    FCatalogue = catalogue.get();
    DefinitLectureParam(std::move(catalogue));

    // 8. The help pages of the language.
    FDossierAide = FAppDir + "aide/" + (FLangue == "en" ? "en" : "fr") + "/";
    // Any language other than en gets the French help folder.
    SetDossierAideFiches(FDossierAide);

    // 9. The menus.
    EnregistrePages();
    // The pages must be registered before the menu list is built from them.
    FListeMenu = ::ConstruitListeMenu();
    FTitres.clear();
    // No file open yet; SetEtatFichier also builds the menus for the first time.
    SetEtatFichier(false, false);

    // 10.
    const std::string titre = std::string(NomProduit) + " " + FVersion;
    QCoreApplication::setApplicationName(Qs(titre));
    setWindowTitle(Qs(titre));

    // 11. The display: the rest of the start still runs, then the program ends.
    const TInfoEcran ecran = Ecran().Info();
    // These checks only mark the stop: steps 12 and 13 still run, and the program ends afterwards.
    if (NombreCouleursEcran(ecran) < MinCouleurs) {
        MessageUtil(TraduitFmt(TexteCouleurs), BoutonsMessage::Ok);
        TagApplication = TagArret;
    } else if (ecran.Hauteur < 480 || ecran.Largeur < 640) {
        MessageUtil(TraduitFmt(TexteTaille), BoutonsMessage::Ok);
        TagApplication = TagArret;
    }

    // 12. The past seasons, the crests and the pictures.
    FStats = std::make_unique<TStats>();
    FStats->ChargeDossier(FAppDir + "stats/");
    auto blasons = std::make_unique<TBlasons>(FAppDir);
    FBlasons = blasons.get();
    InstalleBlasons(std::move(blasons));
    auto images = std::make_unique<TImageManager>(FAppDir + "pict");
    FImages = images.get();
    InstalleImageManager(std::move(images));

    // 13.
    FIdTitre = 3;
}

void Tf_Principale::LitReglages()
{
    FFichiersRecents.clear();
    TFichierIni ini(GetFichierIni());
    FSite = ini.ReadString("Internet", "Site", "https://brevalune.example.org/");
    FLangue = ini.ReadString("General", "Langue", "");
    // No stored language: the language dialog writes one through its own settings object, and the
    // value is then read back from the file. French is used when nothing was written.
    if (FLangue.empty()) {
        Tf_ChoixLangue forme(this);
        forme.FichierIni = GetFichierIni();
        Dialogues().ExecuteModal(forme);
        FLangue = ini.ReadString("General", "Langue", "fr");
        if (FLangue.empty())
            FLangue = "fr";
    }
    // Entries File0 to File(Count-1) are read; empty names are skipped, so the list may come out
    // shorter than Count.
    const int nombre = ini.ReadInteger("LastFile", "Count", 0);
    for (int i = 0; i < nombre; ++i) {
        std::string nom = ini.ReadString("LastFile", "File" + std::to_string(i), "");
        if (!nom.empty())
            FFichiersRecents.push_back(std::move(nom));
    }
    // By default the menu tree shows on the left and the menu bar is off.
    FEtatMenu.MenuHaut = ini.ReadBool("General", "MenuHaut", false);
    FEtatMenu.MenuGauche = ini.ReadBool("General", "MenuGauche", true);
}

void Tf_Principale::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Deferred to the event loop, so the window is already shown when the sizing and the start-up
    // dialogs run.
    if (FPremiereActivation)
        QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void Tf_Principale::FormActivate()
{
    // A later showing, or a second queued call, does nothing.
    if (!FPremiereActivation)
        return;
    FPremiereActivation = false;

    // 1. At most 800 x 600, centred; a window as large as the screen is maximised.
    const TInfoEcran ecran = Ecran().Info();
    const int hauteur = std::min(ecran.Hauteur, 600);
    const int largeur = std::min(ecran.Largeur, 800);
    if (ecran.Largeur < 800)
        Image1->hide();
    // On a 1024 x 768 screen the window is 800 x 600 at (112, 84); on an 800 x 600 screen it sits
    // at (0, 0) and is maximised.
    const int gauche = (ecran.Largeur - largeur) / 2;
    const int haut = (ecran.Hauteur - hauteur) / 2;
    resize(largeur, hauteur);
    move(gauche, haut);
    if (gauche == 0 || haut == 0)
        setWindowState(windowState() | Qt::WindowMaximized);

    // 2. A page shown before the window first showed is left through the gate too.
    CompteurModification = 0;
    // A page that refuses to be left stays where it is.
    if (PeutQuitterPage())
        AfficheAucuneFenetre();
    Statut->SetTextePanneau(1, "");
    setWindowTitle(Qs(TraduitFmt(FIdTitre, {std::string(NomProduit), FVersion})));

    // 3. The tip of the day.
    const TFichierIni ini(GetFichierIni());
    // The last file opened; the opening dialog offers it only if it still exists.
    const std::string dernier = ini.ReadString("General", "LastFile", "");
    if (ini.ReadBool("General", "ShowAstuce", true)) {
        Tf_AstuceJour astuce(this);
        astuce.FichierIni = GetFichierIni();
        Dialogues().ExecuteModal(astuce);
    }

    // 5. The opening choice.
    Tf_Ouverture ouverture(this);
    std::error_code err;
    // The "last file" option is enabled, ticked and given the bare file name only when that file
    // exists; otherwise it is disabled.
    if (!dernier.empty() && fs::is_regular_file(dernier, err)) {
        ouverture.rb_Last->setEnabled(true);
        ouverture.rb_Last->SetCaption(ouverture.rb_Last->Caption() + " (" + SansDossier(dernier) + ")");
        ouverture.rb_Last->SetChecked(true);
    } else {
        ouverture.rb_Last->setEnabled(false);
    }
    // A cancelled opening dialog leaves the window with no season.
    if (Dialogues().ExecuteModal(ouverture) != ResultatModal::Ok)
        return;
    // isEnabled is checked as well, so a ticked but disabled option cannot open a missing file.
    if (ouverture.rb_Last->Checked() && ouverture.rb_Last->isEnabled())
        OuvreFichier(dernier);
    else if (ouverture.rb_Ouvrir->Checked())
        OuvreFichier("");
    else if (ouverture.rb_Nouveau->Checked())
        ExecuteCommande(193, -1);
}

void Tf_Principale::EcritFichiersRecents()
{
    TFichierIni ini(GetFichierIni());
    // At most MaxFichiersRecents entries are written. Older File keys beyond Count stay in the
    // file, but LitReglages never reads them.
    const int nombre = std::min(static_cast<int>(FFichiersRecents.size()), MaxFichiersRecents);
    bool ecrit = ini.WriteInteger("LastFile", "Count", nombre);
    // &= so that a single failed write is enough to report, while the remaining writes are still
    // attempted.
    for (int i = 0; i < nombre; ++i)
        ecrit &= ini.WriteString("LastFile", "File" + std::to_string(i), FFichiersRecents[i]);
    if (!ecrit)
        SignaleEchecReglages(GetFichierIni());
}

void Tf_Principale::FormDestroy()
{
    FPrecedents.clear();
    FSuivants.clear();
    // A start stopped before the translator never read the settings through.
    if (FTraducteur != nullptr)
        EcritFichiersRecents();
    FFichiersRecents.clear();
    // Only what this window installed, and is still in place, goes.
    if (FBlasons != nullptr && Blasons() == FBlasons)
        InstalleBlasons(nullptr);
    // Each service is removed only if it is still the one this window installed, so a service
    // installed since then stays in place.
    if (FImages != nullptr && ImageManager() == FImages)
        InstalleImageManager(nullptr);
    FStats.reset();
    FSaison.reset();
    if (FTraducteur != nullptr && Traducteur() == FTraducteur)
        InstalleTraducteur(nullptr);
    if (FCatalogue != nullptr && LectureParam() == FCatalogue)
        DefinitLectureParam(nullptr);
    FListeMenu.clear();
}

void Tf_Principale::AfficheBandeaux(bool statutVisible, bool titreVisible)
{
    Statut->setVisible(statutVisible);
    fc_Titre->setVisible(titreVisible);
    Panel5->setVisible(titreVisible);
}

bool Tf_Principale::eventFilter(QObject* objet, QEvent* event)
{
    if (objet == tv_Menu->viewport() && event->type() == QEvent::MouseButtonPress)
        FNoeudAvantClic = tv_Menu->currentItem();
    return QMainWindow::eventFilter(objet, event);
}

void Tf_Principale::closeEvent(QCloseEvent* event)
{
    if (FormClose())
        event->accept();
    else
        event->ignore();
}

// ---------------------------------------------------------------- the season

TBarreEtat* Tf_Principale::GetBarreEtat()
{
    return Statut;
}

void Tf_Principale::SignaleModification()
{
    // Raised to 1 only from 0, so a higher count already held is kept.
    if (CompteurModification == 0)
        CompteurModification = 1;
    Statut->SetTextePanneau(1, Traduit(TexteModifie));
}

void Tf_Principale::ReinitAutoSave()
{
    InitAutoSave();
}

void Tf_Principale::RemplaceSaison(std::unique_ptr<TSaison> saison)
{
    // The page goes before the season it shows. Kept pages are freed without being asked, and
    // pages waiting for deletion let go of the old season first.
    AfficheAucuneFenetre();
    LiberePagesGardees(true);
    for (auto& page : FPagesALiberer)
        if (page)
            page->LacheSaison();
    VideHistorique();
    // Every remembered choice, view and parameter belonged to the season being replaced.
    FSelections = {-1, -1, -1};
    FCommandeCourante = 0;
    FCommandeRejouee = 0;
    FParamCourant = -1;
    FChampCourant = 0;
    FTitres.clear();
    FSaison = std::move(saison);
}

void Tf_Principale::SetEtatFichier(bool ouvert, bool modifie)
{
    FEtatMenu.SetEtatFichier(ouvert, modifie);
    ConstruitMenus();
}

void Tf_Principale::ValideSaisieEnCours()
{
    if (FPageCourante)
        FPageCourante->ValideSaisieEnCours();
}

void Tf_Principale::ValideAvantEcriture()
{
    ValideSaisieEnCours();
    // Empty when there is no page, or when the page accepts all its entries.
    const std::string refus = FPageCourante ? FPageCourante->SaisieRefusee() : std::string();
    if (!refus.empty()) {
        MessageUtil(ConclutRefus(refus, TexteHorsEcriture, TexteHorsEcriturePlusieurs), BoutonsMessage::Ok);
        FPageCourante->MontreRefus();
    }
}

bool Tf_Principale::PeutQuitterPage(TDepartPage depart)
{
    if (!FPageCourante)
        return true;
    FPageCourante->ValideSaisieEnCours();
    // Leaving for another season (TDepartPage::Saison) asks whether the page may be abandoned; any
    // other departure asks whether it may be left.
    if (depart == TDepartPage::Saison ? FPageCourante->PeutEtreAbandonnee() : FPageCourante->PeutEtreQuittee()) {
        // Recorded so that AfficheFenetre's assertion allows this page to be replaced.
        FPageAccordee = FPageCourante;
        return true;
    }
    // Whatever asked to leave (a tree node, the championship up-down) shows
    // again what is still on screen.
    SelectionneNoeudCourant();
    PlaceUpDown(FPositionUpDown);
    return false;
}

void Tf_Principale::ConstruitMenus()
{
    // The counter tells the tree handlers that the nodes they hold belonged to a tree that has
    // since been rebuilt.
    ++FNbReconstructions;
    FReconstruit = true;
    // Both point into the old tree, which the rebuild frees.
    FNoeudAvantClic = nullptr;
    FNoeudRejoue = nullptr;
    FEtatMenu.Saison = FSaison.get();
    FEtatMenu.FichiersRecents = FFichiersRecents;
    LitReglagesMenu(TFichierIni(GetFichierIni()), FEtatMenu);
    // The headings the user opened stay open in the new tree.
    const std::set<QStringList> ouverts = NoeudsOuverts(tv_Menu);
    // Kept along with the open headings, so the new tree opens scrolled where the old one was.
    const int defilement = tv_Menu->verticalScrollBar()->value();
    ::ConstruitMenus(FListeMenu, FEtatMenu, FEtatMenu.MenuGauche ? tv_Menu : nullptr,
                     FEtatMenu.MenuHaut ? mm_Menu : nullptr,
                     [this](int code, int param, const std::string& libelle) { OnMenuBarre(code, param, libelle); });
    if (FEtatMenu.MenuGauche) {
        OuvreNoeuds(tv_Menu, ouverts);
        tv_Menu->verticalScrollBar()->setValue(defilement);
        SelectionneNoeudCourant();
    }
    // A hidden menu is emptied as well, so its stale commands cannot run.
    if (!FEtatMenu.MenuGauche)
        RemplitArbreMenu(tv_Menu, {});
    if (!FEtatMenu.MenuHaut)
        RemplitBarreMenu(mm_Menu, {}, {});
    fc_Menu->setVisible(FEtatMenu.MenuGauche);
    mm_Menu->setVisible(FEtatMenu.MenuHaut);
    Shape1->setVisible(FEtatMenu.MenuHaut);
    FReconstruit = false;
    // Called after FReconstruit is cleared; it sets the flag itself while it works.
    AfficheCommandeImprimer();
}

void Tf_Principale::OnMenuBarre(int code, int param, const std::string& libelle)
{
    // Menu bar commands are recorded as steps exactly like tree commands.
    ExecuteCommande(libelle, code, nullptr, param, true);
}

bool Tf_Principale::tv_MenuChange(QTreeWidgetItem* noeud)
{
    // True here makes the tree's handler leave the selection where it is.
    if (FReconstruit || noeud == nullptr)
        return true;
    return ExecuteCommande(noeud->text(0).toStdString(), DonneeNoeud(noeud), noeud, -1, true);
}

void Tf_Principale::Action1Execute(int n)
{
    const int code = CodeFavori(FListeMenu, FEtatMenu, n);
    // Codes below PremiereCommande (no favourite, or a heading) run nothing.
    if (code >= CodeMenu::PremiereCommande)
        ExecuteCommande("", code, nullptr, -1, true);
}

void Tf_Principale::AfficheCommandeImprimer()
{
    // Saved and restored, so a caller that is already rebuilding keeps its flag.
    const bool reconstruit = FReconstruit;
    FReconstruit = true;
    // Whatever was offered goes first; freed later, as the rebuilt menus are.
    for (int code : {CodeMenu::Imprimer, CodeMenu::ExporteHtml})
        while (QTreeWidgetItem* noeud = ChercheNoeud(tv_Menu, code)) {
            // Taken out of its parent or out of the top level, whichever holds it, and freed later
            // rather than at once.
            QTreeWidgetItem* parent = noeud->parent();
            LibereNoeudsPlusTard(tv_Menu,
                                 {parent != nullptr ? parent->takeChild(parent->indexOfChild(noeud))
                                                    : tv_Menu->takeTopLevelItem(tv_Menu->indexOfTopLevelItem(noeud))});
            // Removing nodes counts as a rebuild for the tree handlers that hold node pointers.
            ++FNbReconstructions;
        }
    // Actions added by offre carry the CommandeImprimer property; that property is how they are
    // found and removed here.
    for (QAction* action : mm_Menu->findChildren<QAction*>())
        if (action->property("CommandeImprimer").toBool()) {
            action->setProperty("CommandeImprimer", false);
            for (QObject* o : action->associatedObjects())
                if (auto* menu = qobject_cast<QWidget*>(o))
                    menu->removeAction(action);
            // deleteLater, because the action may be the one whose triggered signal is running.
            action->deleteLater();
        }
    const auto offre = [this](int code, int texte) {
        const std::string libelle = Traduit(texte);
        if (FEtatMenu.MenuGauche) {
            // Added under the tree node whose data is 3, only when the tree has such a node.
            if (QTreeWidgetItem* titre = ChercheNoeud(tv_Menu, 3)) {
                auto* noeud = new QTreeWidgetItem(titre);
                noeud->setText(0, Qs(libelle));
                noeud->setData(0, Qt::UserRole, code);
                noeud->setForeground(0, VersQColor(CouleurMenu::Commande));
            }
        }
        if (FEtatMenu.MenuHaut) {
            if (QMenu* menu = ChercheMenu(mm_Menu, 2)) {
                QAction* action = menu->addAction(Qs(libelle));
                action->setProperty("CommandeImprimer", true);
                connect(action, &QAction::triggered, this,
                        [this, libelle, code] { ExecuteCommande(libelle, code, nullptr, -1, true); });
            }
        }
    };
    // Offered according to the current page's abilities, so these entries change with every page.
    if (FPageCourante && FPageCourante->Imprimable())
        offre(CodeMenu::Imprimer, TexteMenu::Imprimer);
    if (FPageCourante && FPageCourante->ExportableHtml())
        offre(CodeMenu::ExporteHtml, TexteMenu::ExporteHtml);
    FReconstruit = reconstruit;
}

// --------------------------------------------------------------- dispatcher

void Tf_Principale::ReafficheCommande()
{
    // Not a new step of the history: the same view, refilled.
    if (FCommandeCourante >= CodeMenu::PremiereCommande && CommandePage(FCommandeCourante))
        ExecuteCommande("", FCommandeCourante, nullptr, FParamCourant, false, FParam2Courant);
}

bool Tf_Principale::ExecuteCommande(int code, int param, int param2)
{
    // Recorded as a step, with no caption and no node.
    return ExecuteCommande("", code, nullptr, param, true, param2);
}

int Tf_Principale::Selection(int famille) const
{
    // A family out of range reads as -1, the same as no selection.
    return famille >= 0 && famille < static_cast<int>(FSelections.size()) ? FSelections[famille] : -1;
}

void Tf_Principale::SetSelection(int famille, int valeur)
{
    if (famille >= 0 && famille < static_cast<int>(FSelections.size()))
        FSelections[famille] = valeur;
}

void Tf_Principale::ReinitSelections(int code)
{
    // A code outside all three families clears every selection.
    for (int famille = 0; famille < 3; ++famille)
        if (!DansFamille(famille, code))
            FSelections[famille] = -1;
}

bool Tf_Principale::ExecuteCommande(const std::string& libelle, int code, QTreeWidgetItem* noeud, int param,
                                    bool enregistre, int param2)
{
    // During a rebuild nothing runs; true counts as handled for the tree's handler.
    if (FReconstruit)
        return true;
    // Once the command is done, the page on screen is the user's again: the
    // next road that replaces it asks the gate anew.
    struct TFinCommande {
        // Its destructor runs on every return path, so no page stays agreed or new beyond this
        // command.
        Tf_Principale& F;
        ~TFinCommande() { F.FPageAccordee = F.FPageNeuve = nullptr; }
    } finCommande{*this};
    const uint32_t brut = static_cast<uint32_t>(code);
    // Recent file n.
    if (DonneeFichierRecent(brut)) {
        // Code 767 gives 767 >> 8 = 2, the second entry; a number beyond the list does nothing.
        const uint32_t n = brut >> 8;
        if (n >= 1 && n <= FFichiersRecents.size()) {
            const std::string nom = FFichiersRecents[n - 1];
            // Once another file is open, no view is current or replayable.
            if (OuvreFichier(nom)) {
                FCommandeCourante = 0;
                FCommandeRejouee = 0;
            }
        }
        // False: opening a recent file is never a recorded step.
        return false;
    }
    // A championship of the season.
    if (DonneeChampionnat(brut)) {
        // The championship's id is the data shifted right by 8; a switch records no step of its
        // own.
        SelectionneChampionnat(static_cast<int>(brut >> 8), noeud, true, false);
        return false;
    }
    // Headings.
    if (code < CodeMenu::PremiereCommande)
        return true;

    // A caption containing "..." opens a dialog, so such a command never becomes a history step.
    bool enregistrable = libelle.find("...") == std::string::npos && !NonEnregistrable(code);
    if (enregistrable)
        ReinitSelections(code);
    // False for SansRejeu codes, which is why FCommandeRejouee is cleared at once.
    bool rejoue = !SansRejeu(code);
    if (!rejoue)
        FCommandeRejouee = 0;

    // Compared after the command, to see whether the page wrote its own status text.
    const int nbTextesAvant = Statut->NbTextesPage();
    bool gere = ExecuteCommandeShell(code, param, enregistrable);
    if (!gere) {
        if (const TCommandePage* page = CommandePage(code)) {
            // The page shown is left: its half-typed entry goes into the season
            // first, and a value it cannot write keeps the user on it.
            if (!PeutQuitterPage())
                return false;
            // A copy: the command may register pages again while it runs.
            const TCommandePage commande = *page;
            // A page command may decline to show anything; then nothing is recorded and false is
            // returned.
            const TReponsePage reponse = commande(*this, code, param, param2);
            if (!reponse.Montre)
                return false;
            // The page may replace the parameters, and the values it returns are the ones the
            // history keeps.
            param = reponse.Param.value_or(param);
            param2 = reponse.Param2.value_or(param2);
        } else if (CodePage(code)) {
            // A page not built into this program: nothing at all.
            return false;
        } else {
            // Only a command that shows a page is a step the history can replay.
            enregistrable = ExecuteCommandeSupplementaire(code, rejoue, param);
        }
    }

    if (enregistrable) {
        // The step being left is pushed only when the caller asks for recording and a view was
        // current, and not when a championship switch runs during a history replay.
        if (enregistre && !(FRejoueHistorique && FChangement) && FCommandeCourante >= CodeMenu::PremiereCommande) {
            FPrecedents.push_front(HistoriqueCourant());
            // Beyond MaxHistorique the oldest steps drop off the end.
            if (FPrecedents.size() > MaxHistorique)
                FPrecedents.resize(MaxHistorique);
            // A new step clears the forward history.
            FSuivants.clear();
            MajBoutonsHistorique();
        }
        // Only a replayable command becomes the view a championship switch shows again.
        if (rejoue)
            FCommandeRejouee = static_cast<uint8_t>(code);
        // Stored as a byte, so recorded codes are kept within 0..255.
        FCommandeCourante = static_cast<uint8_t>(code);
        FParamCourant = param;
        FParam2Courant = param2;
        FChampCourant = IdChampCourant();
        // A page shown again with other content may print or export otherwise.
        AfficheCommandeImprimer();
        // However the command came (tree, menu bar, favourite key, a page,
        // the history), the tree and the status bar show the page it left on screen.
        SelectionneNoeud(code);
        // nbTextesAvant tells it whether the page has already written panel 2.
        MajTexteStatut(code, nbTextesAvant);
    }
    return enregistrable;
}

bool Tf_Principale::ExecuteCommandeShell(int code, int /*param*/, bool& enregistrable)
{
    switch (code) {
    case Commande::Nouveau:
        NouvelleSaison();
        break;
    case Commande::Ouvrir:
        OuvreFichier("");
        break;
    case Commande::ControleCalendrier:
        VerifieCalendrier();
        break;
    case Commande::Enregistrer:
        SauveAuto(false);
        break;
    case Commande::EnregistrerSous:
        ValideAvantEcriture();
        SauveSaisonSous();
        break;
    case Commande::Fermer:
        FermeFichier();
        break;
    case Commande::MiseAJour:
        VerifieMiseAJour();
        break;
    case Commande::Quitter:
        close();
        break;
    case Commande::Langue:
        OuvreLangue();
        break;
    case CodeMenu::Personnalisation:
    case CodeMenu::Favoris: {
        ValideSaisieEnCours();
        TFichierIni ini(GetFichierIni());
        if (OuvreFavoris(code, FListeMenu, ini, FEtatMenu, this))
            ConstruitMenus();
        break;
    }
    case CodeMenu::Imprimer:
        ImprimePage();
        break;
    case CodeMenu::ExporteHtml:
        ExportePageHtml();
        break;
    case Commande::ImporteChampionnat:
        ImporteChampionnats(false);
        break;
    case Commande::FusionneSaison:
        ImporteChampionnats(true);
        break;
    case Commande::ExporteChampionnat:
        ExporteChampionnat();
        break;
    case Commande::ExporteSaison:
        ExporteSaison();
        break;
    case Commande::ArchiveDivision:
        CreeHistoriqueDivision();
        break;
    case Commande::APropos:
        OuvreAPropos();
        break;
    case Commande::Aide:
        OuvreAide();
        break;
    default:
        return false;
    }
    // File commands and dialogs show no page: going back must not run them again.
    enregistrable = false;
    // Handled here: the dispatcher looks for no page handler.
    return true;
}

bool Tf_Principale::ExecuteCommandeSupplementaire(int /*code*/, bool& /*rejoue*/, int /*param*/)
{
    // Nothing more is handled here, so the command is not recorded.
    return false;
}

void Tf_Principale::OuvreLangue()
{
    Tf_ChoixLangue forme(this);
    forme.FichierIni = GetFichierIni();
    Dialogues().ExecuteModal(forme);
}

void Tf_Principale::OuvreAPropos()
{
    Tf_AboutBox forme(this);
    forme.Version = FVersion;
    Dialogues().ExecuteModal(forme);
}

void Tf_Principale::ImprimePage()
{
    if (!FPageCourante || !FPageCourante->Imprimable())
        return;
    ValideAvantEcriture();
    FPageCourante->ImprimeDocument();
}

// ------------------------------------------------------------------- pages

void Tf_Principale::LiberePage(TFootForm* page)
{
    if (page == nullptr)
        return;
    // Hidden at once, even though the object itself is freed later.
    page->hide();
    // Never freed at once: the page may be running the handler that led here.
    page->deleteLater();
    // Entries Qt has already deleted are pruned before the new one is added, so the list does not
    // grow with dead pointers.
    FPagesALiberer.erase(std::remove_if(FPagesALiberer.begin(), FPagesALiberer.end(),
                                        [](const QPointer<TFootForm>& p) { return p.isNull(); }),
                         FPagesALiberer.end());
    FPagesALiberer.emplace_back(page);
}

void Tf_Principale::LiberePagesGardees(bool toutes)
{
    std::vector<QPointer<TFootForm>> restent;
    for (auto& page : FPagesGardees) {
        if (!page)
            continue;
        // With toutes, every kept page goes without being asked. Otherwise each page goes only if
        // its close() agrees, and pages that refuse stay kept.
        if (toutes || page->close()) {
            if (toutes)
                page->LacheSaison();
            LiberePage(page);
        } else {
            restent.push_back(page);
        }
    }
    FPagesGardees = std::move(restent);
}

int Tf_Principale::NbPagesGardees() const
{
    // Counts only the pages still alive.
    return static_cast<int>(std::count_if(FPagesGardees.begin(), FPagesGardees.end(),
                                          [](const QPointer<TFootForm>& p) { return !p.isNull(); }));
}

TFootForm* Tf_Principale::AfficheFenetre(const TClassePage& classe)
{
    return AfficheFenetre(&classe, true, false);
}

void Tf_Principale::AfficheAucuneFenetre(bool videNomFichier)
{
    AfficheFenetre(nullptr, false, videNomFichier);
}

TFootForm* Tf_Principale::AfficheFenetre(const TClassePage* classe, bool panneauVisible, bool videNomFichier)
{
    if (videNomFichier)
        FichierCourant.clear();
    // Panel 2 shows the open file's name, or is cleared; this write does not count as a page text.
    Statut->SetTexteFenetre(2, FichierCourant.empty() ? std::string() : TraduitFmt(TexteFichier, {FichierCourant}));

    // Every road that replaces the page asks the gate first: one that did
    // not would drop, without a word, what the page could not write.
    assert(!FPageCourante || FPageCourante == FPageAccordee || FPageCourante == FPageNeuve);
    // The permission is used once: it is cleared before the next page arrives.
    FPageAccordee = nullptr;
    // Kept pages are offered the chance to close each time the page changes.
    LiberePagesGardees(false);
    if (FPageCourante) {
        TFootForm* ancienne = FPageCourante;
        FPageCourante = nullptr;
        ancienne->ValideSaisieEnCours();
        // FGardePages is set only during AllerA, so a page left through navigation is hidden and
        // kept instead of freed.
        if (FGardePages) {
            ancienne->hide();
            FPagesGardees.emplace_back(ancienne);
        } else {
            LiberePage(ancienne);
        }
        // A page may have written its own text over the season's state: the
        // next one shows the state again.
        Statut->SetTexteFenetre(1, CompteurModification != 0 ? Traduit(TexteModifie) : std::string());
    }

    TFootForm* page = nullptr;
    if (classe != nullptr && classe->Cree) {
        page = classe->Cree(p_FondAffiche);
        if (page != nullptr) {
            // Each new page is wired to this window before it is embedded: its modification
            // signal, season, owner, folder and navigation.
            page->OnModification = [this] { SignaleModification(); };
            page->Saison = FSaison.get();
            page->Principale = this;
            page->AppDir = FAppDir;
            page->OnNavigation = [this](int code, int param, int param2) { NavigueDepuisFenetre(code, param, param2); };
            // Among the display area's direct children only the new page stays visible, kept pages
            // included.
            for (QWidget* enfant : p_FondAffiche->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (enfant != page)
                    enfant->hide();
            p_FondAffiche->setVisible(panneauVisible);
            Image1->hide();
            IncrusteFiche(page, p_FondAffiche);
            FPageCourante = page;
            // FPageNeuve lets the next command replace this page even though the gate never agreed
            // to it.
            FPageNeuve = page;
        }
    }
    if (page == nullptr) {
        p_FondAffiche->hide();
        // The product-name picture comes back only on screens at least 800 wide, as at start-up.
        Image1->setVisible(Ecran().Info().Largeur >= 800);
    }
    AfficheCommandeImprimer();
    return page;
}

// ------------------------------------------------------------------ history

THistorique Tf_Principale::HistoriqueCourant() const
{
    THistorique h;
    h.Commande = FCommandeCourante;
    h.Param = FParamCourant;
    h.Param2 = FParam2Courant;
    h.IdChamp = FChampCourant;
    return h;
}

int Tf_Principale::IdChampCourant() const
{
    if (!FSaison)
        return 0;
    const TDonneesChampionnat* champ = FSaison->GetChampCourant();
    return champ != nullptr ? champ->CodeChamp : 0;
}

void Tf_Principale::MajBoutonsHistorique()
{
    Precedent->setEnabled(!FPrecedents.empty());
    sb_Back->setEnabled(!FPrecedents.empty());
    Suivant->setEnabled(!FSuivants.empty());
    sb_Forward->setEnabled(!FSuivants.empty());
}

void Tf_Principale::VideHistorique()
{
    FPrecedents.clear();
    FSuivants.clear();
    MajBoutonsHistorique();
}

void Tf_Principale::Navigue(int code, int param, int param2)
{
    NavigueDepuisFenetre(code, param, param2);
}

void Tf_Principale::NavigueDepuisFenetre(int code, int param, int param2, bool champChange)
{
    AllerA(code, param, true, champChange, param2);
}

void Tf_Principale::SelectionneNoeud(int donnee)
{
    const bool reconstruit = FReconstruit;
    FReconstruit = true;
    QTreeWidgetItem* noeud = tv_Menu->currentItem();
    // A favourite's node already shows the command: it stays.
    if (donnee == 0)
        noeud = nullptr;
    else if (DonneeNoeud(noeud) != donnee)
        noeud = ChercheNoeud(tv_Menu, donnee);
    // Every ancestor is expanded, so the node can be shown and scrolled to.
    if (noeud != nullptr) {
        for (QTreeWidgetItem* parent = noeud->parent(); parent != nullptr; parent = parent->parent())
            parent->setExpanded(true);
        tv_Menu->setCurrentItem(noeud);
        tv_Menu->scrollToItem(noeud);
    } else {
        // Data 0, or data that no node carries, leaves the tree with no current item and no
        // selection.
        tv_Menu->setCurrentItem(nullptr);
        tv_Menu->clearSelection();
    }
    tv_Menu->viewport()->update();
    // Restored, so a caller that is already rebuilding keeps its flag.
    FReconstruit = reconstruit;
}

void Tf_Principale::SelectionneNoeudCourant()
{
    // With a page showing a command's view, that command's node; otherwise the current
    // championship's node (its id << 8), or none.
    if (FPageCourante && FCommandeCourante >= CodeMenu::PremiereCommande)
        SelectionneNoeud(FCommandeCourante);
    else
        SelectionneNoeud(IdChampCourant() != 0 ? IdChampCourant() << 8 : 0);
}

void Tf_Principale::MajTexteStatut(int code, int nbTextesAvant)
{
    if (!FPageCourante)
        return;
    std::string libelle;
    // The first menu entry that has this code and a caption gives the text.
    for (const auto& entree : FListeMenu)
        if (entree->Code == code && !entree->Libelle.empty()) {
            libelle = entree->Libelle;
            break;
        }
    // A caption that opens a dialog ends with "...", which the status text has no use for.
    if (const auto points = libelle.find("..."); points != std::string::npos)
        libelle.erase(points);
    // What the page prints and exports is titled with its view.
    FPageCourante->SetVue(libelle);
    // If the page wrote panel 2 during the command, its text stays; otherwise the menu caption
    // goes there.
    if (Statut->NbTextesPage() != nbTextesAvant)
        return;
    Statut->SetTexteFenetre(2, libelle);
}

bool Tf_Principale::AllerA(int code, int param, bool enregistre, bool champChange, int param2)
{
    // While set, a page left by this navigation is kept hidden instead of freed (see
    // AfficheFenetre).
    FGardePages = true;
    if (champChange && FSaison) {
        const int id = IdChampCourant();
        // Finds the current championship among the titles, so the title band and the spin box
        // match it.
        for (size_t i = 0; i < FTitres.size(); ++i)
            if (FTitres[i].second == id) {
                l_Titre->setText(Qs(FTitres[i].first));
                PlaceUpDown(static_cast<int>(i) + 1);
            }
    }
    ExecuteCommande("", code, nullptr, param, enregistre, param2);
    FGardePages = false;
    return true;
}

void Tf_Principale::Navigue(std::deque<THistorique>& source, std::deque<THistorique>& destination)
{
    // Also stops when the current page cannot be left.
    if (source.empty() || !PeutQuitterPage())
        return;
    // The current step goes onto the other list before the stored one is taken, so going back and
    // then forward returns here.
    destination.push_front(HistoriqueCourant());
    if (destination.size() > MaxHistorique)
        destination.resize(MaxHistorique);
    const THistorique etape = source.front();
    source.pop_front();
    MajBoutonsHistorique();

    bool change = false;
    // The championship changes first only if the step's championship differs and still exists; a
    // step whose championship is gone runs in the current one.
    if (FSaison && etape.IdChamp != IdChampCourant() && FSaison->GetChampionnatId(etape.IdChamp) != nullptr) {
        AfficheAucuneFenetre();
        FSaison->SelectChampionnat(etape.IdChamp);
        change = true;
        // The menus follow the options of the championship now current.
        ConstruitMenus();
    }
    // Set while the step runs, so ExecuteCommande can tell a history replay apart.
    FRejoueHistorique = true;
    AllerA(etape.Commande, etape.Param, false, change, etape.Param2);
    FRejoueHistorique = false;
}

void Tf_Principale::sb_BackClick()
{
    Navigue(FPrecedents, FSuivants);
}

void Tf_Principale::sb_ForwardClick()
{
    Navigue(FSuivants, FPrecedents);
}

// ------------------------------------------------------------ championships

void Tf_Principale::PlaceUpDown(int position)
{
    FMajUpDown = true;
    // With no titles the range is 1..1.
    const int maximum = std::max(1, static_cast<int>(FTitres.size()));
    ud_Champ->setRange(1, maximum);
    // With 3 titles, 5 becomes 3 and 0 becomes 1.
    FPositionUpDown = std::clamp(position, 1, maximum);
    ud_Champ->setValue(FPositionUpDown);
    FMajUpDown = false;
}

void Tf_Principale::RemplitChampionnats()
{
    FTitres.clear();
    if (FSaison)
        FTitres = ListeChampionnats(*FSaison).Titres;
    PlaceUpDown(FPositionUpDown);
    // The championship menu entries follow the new titles.
    ConstruitMenus();
}

void Tf_Principale::ChangeChampionnat()
{
    FCommandeRejouee = 0;
    FCommandeCourante = 0;
    FTitres.clear();
    if (FSaison)
        FTitres = ListeChampionnats(*FSaison).Titres;
    // The title band and a first-championship selection only when the season has a first
    // description with text and at least one championship.
    if (FSaison && FSaison->NbDesc() > 0 && !FSaison->GetDesc(0).Texte.empty() && !FTitres.empty()) {
        AfficheBandeaux(true, true);
        FSaison->SelectChampionnat(FTitres.front().second);
        l_Titre->setText(Qs(FTitres.front().first));
        PlaceUpDown(1);
    } else {
        fc_Titre->hide();
        Panel5->hide();
        PlaceUpDown(1);
    }
    ConstruitMenus();
    InitAutoSave();
}

bool Tf_Principale::ud_ChampChangingEx(int nouvelle)
{
    // Positions outside 1..number of titles are refused, and the caller puts the spin box back.
    if (nouvelle < 1 || nouvelle > static_cast<int>(FTitres.size()))
        return false;
    if (!SelectionneChampionnat(nouvelle, nullptr, false, true))
        return false;
    FPositionUpDown = nouvelle;
    return true;
}

bool Tf_Principale::SelectionneChampionnat(int idOuIndex, QTreeWidgetItem* noeud, bool setUpDown, bool parIndex)
{
    // Refuses to start a switch while another is under way, and when there is no season.
    if (FChangement || !FSaison)
        return false;
    int id = idOuIndex;
    int position = 1;
    // By index: a 1-based position in FTitres. By id: the position is looked up, and stays 1 when
    // the id is not among the titles.
    if (parIndex) {
        if (idOuIndex < 1 || idOuIndex > static_cast<int>(FTitres.size()))
            return false;
        id = FTitres[idOuIndex - 1].second;
        position = idOuIndex;
    } else {
        for (size_t i = 0; i < FTitres.size(); ++i)
            if (FTitres[i].second == id) {
                position = static_cast<int>(i) + 1;
                break;
            }
    }
    // An unknown id, or a page that cannot be left, refuses the switch before anything changes.
    if (FSaison->GetChampionnatId(id) == nullptr || !PeutQuitterPage())
        return false;
    FChangement = true;
    // What was chosen for the former championship (a team, a day, an archive) is not this one's.
    FSelections = {-1, -1, -1};
    AfficheAucuneFenetre();
    FSaison->SelectChampionnat(id);
    // When called from the spin box (by index, without setUpDown), only the stored position
    // changes, since the box already shows it.
    if (!parIndex || setUpDown)
        PlaceUpDown(position);
    else
        FPositionUpDown = position;

    std::string titre;
    // From a tree node under a heading the title reads "heading : node"; otherwise it is the
    // championship's title.
    if (noeud != nullptr && noeud->parent() != nullptr)
        titre = noeud->parent()->text(0).toStdString() + " : " + noeud->text(0).toStdString();
    else if (position >= 1 && position <= static_cast<int>(FTitres.size()))
        titre = FTitres[position - 1].first;
    l_Titre->setText(Qs(titre));

    // Marks the file open and modified, which also rebuilds the menus for the new championship.
    SetEtatFichier(true, true);
    AfficheBandeaux(true, true);

    // The last replayable view runs again in the new championship, and its node is selected.
    if (FCommandeRejouee >= CodeMenu::PremiereCommande) {
        const int code = FCommandeRejouee;
        ExecuteCommande("", code, nullptr, -1, true);
        SelectionneNoeud(code);
    }
    // Cleared only on the success path; every earlier return happens before it is set.
    FChangement = false;
    return true;
}
