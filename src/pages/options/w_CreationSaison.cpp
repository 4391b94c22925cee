/*
 * Runs the season composer dialog. On the left, a tree holds the included championships; it is fed
 * from a list of available files on the right by double-click or by drag and drop. Commands add
 * sections, separators and play-offs, and rename, reorder and remove nodes. Every change is
 * delegated to a TComposeurSaison, which owns the nodes, and after each one the dialog rebuilds
 * the tree and the list from it; each tree item carries its node's address. Tag sets the mode and
 * must be assigned before the first show, where it is applied. The openers at the end configure
 * the dialog for a new season, a modification or a conversion.
 */
#include "pages/options/w_CreationSaison.h"

#include "base/Utilities.h"
#include "base/oTraducteur.h"
#include "controls/ImageFond.h"
#include "model/Championnat.h"
#include "model/LectureParametre.h"
#include "model/SaisonFoot.h"
#include "pagebase/DefType.h"
#include "pagebase/w_blasons.h"
#include "pages/options/NomEnCours.h"
#include "pages/options/w_Barrage.h"
#include "pages/options/w_ChoixNoeud.h"
#include "pages/options/w_RetirerChamp.h"
#include "presentation/ComposeurSaison.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

#include <filesystem>
#include <set>

namespace {

enum : int {
    TexteTousFichiers = 11,
    TexteValider = 29,
    TexteAnnuler = 125,
    TexteAjouteFichier = 260,
    TexteTitreAjout = 261,
    TexteNomFichier = 878,
    TexteInclus = 879,
    TexteDisponibles = 880,
    TexteAjoutElement = 881,
    TexteRetirerElement = 882,
    TexteBarrage = 883,
    TexteSeparateur = 884,
    TexteFenetre = 885,
    TexteChampionnatNumero = 2443,
};

// Page command under which EnregistrePagesComposeur registers the composer.
constexpr int CommandeComposeur = 193;
// Modes are bit sets of TComposeurSaison flags, handed to the dialog through Tag by the openers
// below.
constexpr int ModeModification = TComposeurSaison::ModeDescription | TComposeurSaison::ModeAjout;
constexpr int ModeConversion = TComposeurSaison::ModeOffre | TComposeurSaison::ModePlace;
constexpr int ModeNouvelle = TComposeurSaison::ModeConstruit | TComposeurSaison::ModeAjout;

QString Qs(const std::string& texte)
{
    return QString::fromStdString(texte);
}

// The program folder of a settings file that lives in it.
std::string DossierDe(const std::string& fichierIni)
{
    // Without a settings file, the application folder is used. A bare name such as "a.ini" gives
    // "./" and "/x/y/a.ini" gives "/x/y/"; both of these cases end with a slash.
    if (fichierIni.empty())
        return AppDir();
    const std::string dossier = std::filesystem::path(fichierIni).parent_path().string();
    return dossier.empty() ? std::string("./") : dossier + "/";
}

} // namespace

Tf_CreationSaison::Tf_CreationSaison(TSaison* saison, QWidget* parent)
    : TDialogue(parent), FSaison(saison), FComposeur(std::make_unique<TComposeurSaison>(saison))
{
    setWindowTitle(Qs(TexteOuDefaut(TexteFenetre, "Creation d'une nouvelle saison")));
    setFixedSize(640, 470);

    Label1 = new QLabel(Qs(TexteOuDefaut(TexteNomFichier, "Nom du fichier de sauvegarde")), this);
    Label1->setGeometry(8, 8, 300, 18);
    e_RepSauve = new QLineEdit(this);
    e_RepSauve->setGeometry(8, 28, 624, 22);

    Label2 = new QLabel(Qs(TexteOuDefaut(TexteInclus, "Championnats inclus")), this);
    Label2->setGeometry(8, 60, 300, 18);
    tv_Saison = new QTreeWidget(this);
    tv_Saison->setGeometry(8, 80, 330, 300);
    tv_Saison->setHeaderHidden(true);
    tv_Saison->setAcceptDrops(true);
    // The viewport's drag and drop events go to eventFilter, which decides what may be dropped
    // where.
    tv_Saison->viewport()->installEventFilter(this);
    // Labels are edited with the edit key or a click on the selected item; itemChanged then
    // reaches Renomme.
    tv_Saison->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);

    sb_Up = new QToolButton(this);
    sb_Up->setArrowType(Qt::UpArrow);
    sb_Up->setGeometry(344, 180, 22, 22);
    sb_Down = new QToolButton(this);
    sb_Down->setArrowType(Qt::DownArrow);
    sb_Down->setGeometry(344, 206, 22, 22);

    Label3 = new QLabel(Qs(TexteOuDefaut(TexteDisponibles, "Championnats disponibles")), this);
    Label3->setGeometry(374, 60, 258, 18);
    lb_ListeFichier = new QListWidget(this);
    lb_ListeFichier->setGeometry(374, 80, 258, 300);
    lb_ListeFichier->setDragEnabled(true);
    lb_ListeFichier->setDragDropMode(QAbstractItemView::DragOnly);

    bc_AjoutElement = CreeBouton(this, TexteAjoutElement, "Ajouter un élement");
    bc_RetirerElement = CreeBouton(this, TexteRetirerElement, "Retirer l'élement");
    bc_Separateur = CreeBouton(this, TexteSeparateur, "Ajouter séparateur");
    bc_Barrage = CreeBouton(this, TexteBarrage, "Division Barrage");
    bc_AjouteFichier = CreeBouton(this, TexteAjouteFichier, "Ajouter des fichiers");
    b_Valider = CreeBouton(this, TexteValider, "Valider");
    b_Valider->SetDefault(true);
    b_Annuler = CreeBouton(this, TexteAnnuler, "Annuler");
    b_Annuler->SetModalResult(ResultatModal::Annuler);
    b_Annuler->SetCancel(true);
    // The two element buttons sit side by side under the tree, 170 pixels apart.
    int x = 8;
    for (TBoutonCopie* b : {bc_AjoutElement, bc_RetirerElement}) {
        b->setFixedWidth(160);
        b->move(x, 388);
        x += 170;
    }
    bc_Separateur->setFixedWidth(160);
    bc_Separateur->move(8, 420);
    bc_Barrage->setFixedWidth(160);
    bc_Barrage->move(178, 420);
    bc_AjouteFichier->setFixedWidth(258);
    bc_AjouteFichier->move(374, 388);
    b_Valider->setFixedWidth(115);
    b_Annuler->setFixedWidth(115);
    // Right-aligned in the 640-pixel width: Validate at 640-8-230-8 = 394, Cancel at 517.
    b_Valider->move(640 - 8 - 2 * 115 - 8, 434);
    b_Annuler->move(640 - 8 - 115, 434);

    bc_AjoutElement->OnClick = [this] { bc_AjoutElementClick(); };
    bc_RetirerElement->OnClick = [this] { bc_RetirerElementClick(); };
    bc_Separateur->OnClick = [this] { bc_SeparateurClick(); };
    bc_Barrage->OnClick = [this] { bc_BarrageClick(); };
    connect(tv_Saison, &QTreeWidget::itemDoubleClicked, this, [this] { tv_SaisonDblClick(); });
    bc_AjouteFichier->OnClick = [this] { bc_AjouteFichierClick(); };
    b_Valider->OnClick = [this] { b_ValiderClick(); };
    connect(sb_Up, &QToolButton::clicked, this, [this] { sb_UpClick(); });
    connect(sb_Down, &QToolButton::clicked, this, [this] { sb_DownClick(); });
    connect(lb_ListeFichier, &QListWidget::itemDoubleClicked, this, [this] { lb_ListeFichierDblClick(); });
    connect(tv_Saison, &QTreeWidget::currentItemChanged, this, [this] { MajBoutons(); });
    connect(tv_Saison, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { Renomme(item); });
    GardeNomEnCours(*tv_Saison);
    connect(tv_Saison, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { MajImage(item); });
    connect(tv_Saison, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { MajImage(item); });

    // The composer's Retrait hook is answered by ChoisitRetraits on the season, which fills coches
    // from codes. Without a season the hook returns false.
    FComposeur->Retrait = [this](const std::vector<int>& codes, std::vector<int>& coches) {
        return FSaison && ChoisitRetraits(*FSaison, codes, coches);
    };
}

Tf_CreationSaison::~Tf_CreationSaison() = default;

void Tf_CreationSaison::InitNomFichier(const std::string& fichierIni, const std::string& appDir, TBarreEtat* statut)
{
    FComposeur->InitNomFichier(fichierIni, appDir);
    FComposeur->BarreEtat = statut;
    e_RepSauve->setText(Qs(FComposeur->NomFichierSauve));
}

void Tf_CreationSaison::AjouteFichier(const std::string& texte, int codeChamp, int idCatalogue)
{
    FComposeur->AjouteFichier(texte, codeChamp, idCatalogue);
}

void Tf_CreationSaison::showEvent(QShowEvent* event)
{
    // The form is set up on the first show only, once the opener has set Tag. A second run would
    // shift the widgets up again.
    if (!FAffiche) {
        FAffiche = true;
        FormShow();
    }
    TDialogue::showEvent(event);
}

void Tf_CreationSaison::FormShow()
{
    FComposeur->Mode = Tag;
    bc_AjouteFichier->setVisible((Tag & TComposeurSaison::ModeAjout) != 0);
    // Construction mode needs all bits of ModeConstruit; only then is the save file name shown.
    const bool construit = (Tag & TComposeurSaison::ModeConstruit) == TComposeurSaison::ModeConstruit;
    Label1->setVisible(construit);
    e_RepSauve->setVisible(construit);
    if (!construit) {
        // Without the file name the rest of the form closes up over its place.
        constexpr int Bande = 52;
        // With the 52-pixel band, a widget at y = 388 moves to 336 and the dialog shrinks from 470
        // to 418 pixels high.
        for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w != Label1 && w != e_RepSauve)
                w->move(w->x(), w->y() - Bande);
        setFixedSize(width(), height() - Bande);
    }
    // Initialise runs after Mode is set, and both views are filled from its result.
    FComposeur->Initialise();
    AfficheListe();
    AfficheArbre(nullptr);
}

// --- Showing ---

TNoeudComposeur* Tf_CreationSaison::Noeud(const QTreeWidgetItem* item) const
{
    // Reads back the node address that AfficheArbre stored in the item's user data; a null item
    // gives null.
    return item ? reinterpret_cast<TNoeudComposeur*>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

QTreeWidgetItem* Tf_CreationSaison::Item(const TNoeudComposeur* noeud) const
{
    // Linear search over all items in tree order; gives null when the node is not shown.
    for (QTreeWidgetItemIterator it(tv_Saison); *it; ++it)
        if (Noeud(*it) == noeud)
            return *it;
    return nullptr;
}

TNoeudComposeur* Tf_CreationSaison::Selection() const
{
    return Noeud(tv_Saison->currentItem());
}

void Tf_CreationSaison::Selectionne(const TNoeudComposeur* noeud)
{
    if (QTreeWidgetItem* item = Item(noeud))
        tv_Saison->setCurrentItem(item);
}

void Tf_CreationSaison::MajImage(QTreeWidgetItem* item)
{
    const TNoeudComposeur* n = Noeud(item);
    if (!n)
        return;
    QStyle::StandardPixmap image = QStyle::SP_FileIcon;
    // Levels 0 to 2 get folder icons that open or close with the item; deeper nodes show a file
    // icon.
    if (n->Niveau < 3)
        image = item->isExpanded() ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon;
    item->setIcon(0, style()->standardIcon(image));
}

void Tf_CreationSaison::AfficheArbre(const TNoeudComposeur* selection)
{
    // FRemplissage makes Renomme ignore the itemChanged signals that setText, setData and setFlags
    // emit while the items are built.
    FRemplissage = true;
    tv_Saison->clear();
    // Held in a std::function so the lambda can call itself for each child, depth first.
    std::function<void(TNoeudComposeur&, QTreeWidgetItem*)> ajoute = [&](TNoeudComposeur& n, QTreeWidgetItem* parent) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tv_Saison);
        // The root, at level 0, shows the included-championships title instead of its own text.
        item->setText(0, Qs(n.Niveau == 0 ? TexteOuDefaut(TexteInclus, "Championnats inclus") : n.Texte));
        item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(&n)));
        if (FComposeur->EditionPermise(n))
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        for (auto& enfant : n.Enfants)
            ajoute(*enfant, item);
    };
    ajoute(FComposeur->Racine(), nullptr);
    tv_Saison->expandAll();
    // Icons are set after expandAll, so every container shows as open.
    for (QTreeWidgetItemIterator it(tv_Saison); *it; ++it)
        MajImage(*it);
    FRemplissage = false;
    // After a rebuild, the given node becomes current, or the root when none is given; MajBoutons
    // then follows it.
    Selectionne(selection ? selection : &FComposeur->Racine());
    MajBoutons();
}

void Tf_CreationSaison::AfficheListe()
{
    // The previous row is kept where possible. Row 5 in a list cut to 3 entries becomes row 2, and
    // no prior selection (-1) becomes row 0.
    const int ligne = lb_ListeFichier->currentRow();
    lb_ListeFichier->clear();
    for (const auto& e : FComposeur->Disponibles())
        lb_ListeFichier->addItem(Qs(e->Texte));
    if (lb_ListeFichier->count() > 0)
        lb_ListeFichier->setCurrentRow(std::clamp(ligne, 0, lb_ListeFichier->count() - 1));
}

void Tf_CreationSaison::MajBoutons()
{
    const TNoeudComposeur* n = Selection();
    // The root cannot be removed, separators are offered on level-1 nodes only, and the play-off
    // button shows only where PeutCreerBarrage allows one.
    bc_RetirerElement->setEnabled(n && n->Niveau >= 1);
    bc_Separateur->setVisible(n && n->Niveau == 1);
    bc_Barrage->setVisible(n && TComposeurSaison::PeutCreerBarrage(*n));
    sb_Up->setEnabled(n && FComposeur->PeutMonter(*n));
    sb_Down->setEnabled(n && FComposeur->PeutDescendre(*n));
}

void Tf_CreationSaison::Renomme(QTreeWidgetItem* item)
{
    TNoeudComposeur* n = Noeud(item);
    // Icons change with expansion too: only an edited label is a rename.
    if (FRemplissage || !n || !FComposeur->EditionPermise(*n) || item->text(0).toStdString() == n->Texte)
        return;
    if (!FComposeur->Renomme(*n, item->text(0).toStdString())) {
        // Refused (an empty name): the label shows the node's name again.
        FRemplissage = true;
        item->setText(0, Qs(n->Texte));
        FRemplissage = false;
    }
}

// --- Commands ---

void Tf_CreationSaison::bc_AjouteFichierClick()
{
    TDemandeFichier demande;
    demande.Titre = Traduit(TexteTitreAjout);
    // The filter is a description, a bar, then the extensions offered.
    demande.Filtre = TraduitFmt(TexteTousFichiers, {std::string("Brevalune")}) + "|*.chp;*.chf;*.daf;*.xmc;*.xmd";
    demande.ExtensionDefaut = "xmc";
    // A new season is made of the standard division files.
    demande.DossierInitial =
        FComposeur->AppDir() +
        ((Tag & TComposeurSaison::ModeConstruit) == TComposeurSaison::ModeConstruit ? "Data/" : "sauvegarde/");
    // An empty result means nothing was chosen, and nothing changes.
    const std::vector<std::string> noms = Dialogues().OuvreFichiers(demande);
    if (noms.empty())
        return;
    // Only the available list is redrawn; the tree is left as it is here.
    FComposeur->AjouteFichiers(noms);
    AfficheListe();
}

void Tf_CreationSaison::lb_ListeFichierDblClick()
{
    // A double-click drops the current file on the root, as a drag onto the root would; the
    // composer's Place decides where it goes.
    DeposeSur(Item(&FComposeur->Racine()), lb_ListeFichier->currentRow());
}

bool Tf_CreationSaison::AccepteDepot(QTreeWidgetItem* item, int index) const
{
    const TNoeudComposeur* n = Noeud(item);
    // Both the drag move and the drop call this, so the drop repeats the same check.
    return n && FComposeur->AccepteDepot(index, *n);
}

void Tf_CreationSaison::DeposeSur(QTreeWidgetItem* item, int index)
{
    TNoeudComposeur* n = Noeud(item);
    if (!n)
        return;
    // Place gives the node it placed, which becomes the selection; null means the drop was
    // refused.
    if (TNoeudComposeur* place = FComposeur->Place(index, *n)) {
        AfficheListe();
        AfficheArbre(place);
    } else {
        // A refused replacement may still have changed nothing but the view's state.
        AfficheListe();
    }
}

void Tf_CreationSaison::bc_AjoutElementClick()
{
    Tf_ChoixNoeud choix(this);
    choix.RemplitListe(false);
    // Cancel or a negative choice adds nothing.
    if (Dialogues().ExecuteModal(choix) != ResultatModal::Ok || choix.Choix < 0)
        return;
    TNoeudComposeur* section = FComposeur->AjouteSection(choix.Choix);
    AfficheArbre(section);
    // A section with no data (Donnee 0) needs a name, so its label opens for editing at once.
    if (section && section->Donnee == 0)
        tv_Saison->editItem(Item(section), 0);
}

void Tf_CreationSaison::bc_SeparateurClick()
{
    if (TNoeudComposeur* n = Selection())
        if (TNoeudComposeur* separateur = FComposeur->AjouteSeparateur(*n))
            AfficheArbre(separateur);
}

void Tf_CreationSaison::bc_BarrageClick()
{
    TNoeudComposeur* n = Selection();
    if (!n || !TComposeurSaison::PeutCreerBarrage(*n))
        return;
    Tf_Barrage dialogue(this);
    // Set before Nouveau, so that the play-off dialog can ask for the number of teams of each
    // source.
    dialogue.NbEquipesSource = [this](int code) { return FComposeur->NbEquipesSource(code); };
    dialogue.Nouveau(FComposeur->CandidatsBarrage(*n));
    if (Dialogues().ExecuteModal(dialogue) != ResultatModal::Ok)
        return;
    // PrendResultat hands ownership of the definition to the composer; Promotion is read as the
    // dialog left it.
    TNoeudComposeur* barrage = FComposeur->CreeBarrage(*n, dialogue.PrendResultat(), dialogue.Promotion());
    if (!barrage)
        return;
    AfficheArbre(barrage);
    // The new play-off's label opens for editing straight away.
    tv_Saison->editItem(Item(barrage), 0);
}

void Tf_CreationSaison::tv_SaisonDblClick()
{
    TNoeudComposeur* n = Selection();
    if (!n || !n->EstBarrage())
        return;
    // The dialog works on a copy: Cancel here, or in the composer, keeps the definition.
    std::unique_ptr<TDonneesBarrage> copie = FComposeur->CopieBarrage(n->Donnee & ~TNoeudComposeur::BitBarrage);
    if (!copie)
        return;
    Tf_Barrage dialogue(this);
    dialogue.NbEquipesSource = [this](int code) { return FComposeur->NbEquipesSource(code); };
    // Edite also receives the composer's source names, so the dialog can label each row.
    dialogue.Edite(*copie, [this](int code) { return FComposeur->NomSource(code); });
    // Only OK hands the edited copy back to the composer; the tree is not rebuilt here.
    if (Dialogues().ExecuteModal(dialogue) == ResultatModal::Ok)
        FComposeur->RemplaceBarrage(std::move(copie));
}

void Tf_CreationSaison::bc_RetirerElementClick()
{
    TNoeudComposeur* n = Selection();
    // A refused removal leaves both views as they are.
    if (!n || !FComposeur->Retire(*n))
        return;
    AfficheListe();
    // Both views are rebuilt and the root becomes current, since the selected node was removed.
    AfficheArbre(nullptr);
}

void Tf_CreationSaison::sb_UpClick()
{
    TNoeudComposeur* n = Selection();
    // The moved node stays selected after the rebuild, so repeated clicks keep moving it.
    if (n && FComposeur->Monte(*n))
        AfficheArbre(n);
}

void Tf_CreationSaison::sb_DownClick()
{
    TNoeudComposeur* n = Selection();
    if (n && FComposeur->Descend(*n))
        AfficheArbre(n);
}

void Tf_CreationSaison::b_ValiderClick()
{
    // The edited name goes to the composer first because Valide checks it. On failure the dialog
    // stays open and the list is redrawn. Either way, the composer's name is shown back.
    FComposeur->NomFichierSauve = e_RepSauve->text().toStdString();
    if (FComposeur->Valide() == TComposeurSaison::TResultat::Ok)
        SetModalResult(ResultatModal::Ok);
    else
        AfficheListe();
    e_RepSauve->setText(Qs(FComposeur->NomFichierSauve));
}

bool Tf_CreationSaison::eventFilter(QObject* objet, QEvent* event)
{
    // Drags over the viewport are handled and consumed here. Only drags from lb_ListeFichier can
    // be accepted, and the dropped entry is that list's current row.
    if (objet == tv_Saison->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* e = static_cast<QDropEvent*>(event);
            const bool accepte =
                e->source() == lb_ListeFichier &&
                AccepteDepot(tv_Saison->itemAt(e->position().toPoint()), lb_ListeFichier->currentRow());
            // Entering is always allowed, so that moves over the tree keep being asked.
            if (accepte || event->type() == QEvent::DragEnter)
                e->acceptProposedAction();
            else
                e->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(event);
            QTreeWidgetItem* item = tv_Saison->itemAt(e->position().toPoint());
            const int index = lb_ListeFichier->currentRow();
            if (e->source() == lb_ListeFichier && AccepteDepot(item, index)) {
                // Marked as a copy, so the drag does not count as a move out of the list.
                e->setDropAction(Qt::CopyAction);
                e->accept();
                DeposeSur(item, index);
            } else {
                e->ignore();
            }
            return true;
        }
        default:
            break;
        }
    }
    return TDialogue::eventFilter(objet, event);
}

// --- Openers ---

std::string ComposeNouvelleSaison(const std::string& fichierIni, TBarreEtat* statut, QWidget* parent)
{
    // No season is given, so the composer starts empty; the dialog is parented to the caller's
    // top-level window.
    Tf_CreationSaison dialogue(nullptr, parent ? parent->window() : nullptr);
    dialogue.Tag = ModeNouvelle;
    dialogue.InitNomFichier(fichierIni, DossierDe(fichierIni), statut);
    if (Dialogues().ExecuteModal(dialogue) != ResultatModal::Ok)
        return std::string();
    // Gives the created file's name, or an empty string when the dialog was cancelled.
    return dialogue.Composeur().FichierCree();
}

bool AfficheComposeurSaison(TPrincipale& principale)
{
    TSaison* saison = principale.GetSaison();
    auto* fenetre = dynamic_cast<QWidget*>(&principale);
    // Without an open season, a new one is composed and then opened; cancelling gives false.
    if (saison == nullptr) {
        const std::string fichier =
            ComposeNouvelleSaison(principale.GetFichierIni(), principale.GetBarreEtat(), fenetre);
        if (fichier.empty())
            return false;
        principale.OuvreFichier(fichier);
        return true;
    }
    const std::string ini = principale.GetFichierIni();
    Tf_CreationSaison dialogue(saison, fenetre);
    dialogue.Tag = ModeModification;
    dialogue.InitNomFichier(ini, DossierDe(ini), principale.GetBarreEtat());
    if (Dialogues().ExecuteModal(dialogue) != ResultatModal::Ok)
        return false;
    // After an accepted change, the main window is marked modified and its championship list is
    // refilled.
    principale.SignaleModification();
    principale.RemplitChampionnats();
    return true;
}

bool ConvertitEnSaison(TSaison& saison, const std::string& fichierIni, const std::string& appDir, TBarreEtat* statut,
                       QWidget* parent)
{
    Tf_CreationSaison dialogue(&saison, parent ? parent->window() : nullptr);
    dialogue.Tag = ModeConversion;
    dialogue.InitNomFichier(fichierIni, appDir, statut);
    // The tree finds each championship by its code: codes shared or missing
    // (older files) would lose championships, so they are numbered afresh.
    std::set<int> codes;
    for (int n = 1; n <= saison.NbChampionnat(); ++n)
        codes.insert(saison.GetChampionnat(n)->CodeChamp);
    // For example, codes 0, 2 and 2 give a set of two for three championships, so all are
    // renumbered 1, 2, 3. A smallest code below 1 forces the same renumbering.
    if (static_cast<int>(codes.size()) != saison.NbChampionnat() || *codes.begin() < 1)
        for (int n = 1; n <= saison.NbChampionnat(); ++n)
            saison.GetChampionnat(n)->CodeChamp = n;
    const TLectureParam* catalogue = LectureParam();
    for (int n = 1; n <= saison.NbChampionnat(); ++n) {
        const TDonneesChampionnat* c = saison.GetChampionnat(n);
        // The division name comes from the parameter catalogue when one is loaded; otherwise the
        // numbered default is used.
        std::string nom = catalogue ? catalogue->GetNom(c->Division) : std::string();
        if (nom.empty())
            nom = TraduitFmt(TexteChampionnatNumero, {n});
        // The catalogue id is passed only when the division is found in the catalogue, otherwise
        // 0.
        dialogue.AjouteFichier(nom, c->CodeChamp,
                               catalogue && catalogue->ChercheDivision(c->Division) ? c->Division : 0);
    }
    return Dialogues().ExecuteModal(dialogue) == ResultatModal::Ok;
}

void EnregistrePagesComposeur()
{
    // The handler ignores the three integers that the page command passes.
    EnregistreCommandePage(CommandeComposeur,
                           [](TPrincipale& principale, int, int, int) { AfficheComposeurSaison(principale); });
}
