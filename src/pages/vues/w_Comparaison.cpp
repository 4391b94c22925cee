/*
 * Compares chosen teams of the current championship: a scrolling column of team frames on the left
 * and, on the right, a line chart or a grid of their fixtures. Afficher builds one frame per team
 * and preselects one. CadreClick gives a frame a slot in FChoix, or frees its slot, and Rafraichit
 * redraws the chart or the grid for the teams in the slots. Tag holds the mode, 1 or 2 for the
 * charts and 3 for the grid, and Imprime and ExporteHtml follow it as well. ExecuteFonction draws
 * the same chart or grid from team names for template keywords, either as a PNG picture or as an
 * HTML table.
 */
#include "pages/vues/w_Comparaison.h"

#include "base/Contraste.h"
#include "base/ServiceMessage.h"
#include "base/Texte.h"
#include "base/Utilities.h"
#include "controls/CanevasQt.h"
#include "controls/ColorStringGrid.h"
#include "controls/Dessin.h"
#include "controls/EditionFond.h"
#include "controls/Graphe.h"
#include "controls/ImageFond.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "pagebase/Commande.h"
#include "platform/Couleurs.h"
#include "presentation/ModeleGrille.h"
#include "presentation/PageHtml.h"

#include <QPainter>
#include <QScrollArea>

#include <algorithm>
#include <filesystem>

namespace {

// The least width of the column of team frames, and what it keeps beside them.
constexpr int LargeurCadres = 176;
// The default frame width; the column keeps LargeurCadres − LargeurCadre = 26 beside each frame.
constexpr int LargeurCadre = 150;
// The dark ground of the right panel, which is also the background of the exported chart.
constexpr TColor FondPage = 0x6F3000;
// Pictures made for keywords are clamped to between 1 and 2000 pixels each way.
constexpr int TailleMaxImage = 2000;

// The skin of a chosen team's frame, by slot.
const char* const SkinsEmplacement[] = {"BoutonCreuxSelCyan", "BoutonCreuxSelJaune", "BoutonCreuxSelFushia",
                                        "BoutonCreuxBleu", "BoutonCreuxBleu"};

// Returns nullptr when no Dessin is loaded.
TFondModele* Modele(const char* nom)
{
    return Dessin() ? Dessin()->Fond(nom) : nullptr;
}

// A picture name made only of ASCII letters and digits: the template's text
// never reaches outside the Temp folder.
std::string NomSur(const std::string& texte)
{
    std::string nom;
    // Every other character is dropped, dots, slashes and non-ASCII bytes included: "a/b.c"
    // becomes "abc".
    for (char c : texte)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            nom += c;
    return nom;
}

int Taille(const TLignesParam& params, const char* nom)
{
    // A missing parameter gives 400, and 0 or a negative value becomes 1.
    return std::clamp(LitParametreEntier(nom, params, 400), 1, TailleMaxImage);
}

} // namespace

Tf_Comparaison::Tf_Comparaison(QWidget* parent) : TFootForm(parent)
{
    // The frames' scrolling background forms the left column.
    FondScroll5 = new TFondScroll(this);
    FondScroll5->SetModele(Modele("FondCarrebleu"));
    FondScroll5->SetModeleScroll(Modele("FondToutBleu"));
    // Panel1 on the right holds both the chart and the scroll box, and both start hidden.
    Panel1 = new QWidget(this);
    QPalette palette = Panel1->palette();
    palette.setColor(QPalette::Window, VersQColor(FondPage));
    Panel1->setPalette(palette);
    Panel1->setAutoFillBackground(true);
    Graph1 = new TGraphLigne(Panel1);
    Graph1->SetCouleurContours(0xFFFF00);
    Graph1->SetEcritureContours(0xFFFF00);
    // There is one curve for each slot.
    Graph1->SetNbCourbes(TComparaison::NbEmplacements);
    sb_Comparaison = new QScrollArea(Panel1);
    sb_Comparaison->setFrameShape(QFrame::NoFrame);
    sb_Comparaison->setPalette(palette);
    auto* contenu = new QWidget;
    contenu->setPalette(palette);
    contenu->setAutoFillBackground(true);
    sb_Comparaison->setWidget(contenu);
    sg_Programme = new TColorStringGrid(contenu);
    // The grid does not size itself; FormResize sets its size from its rows and columns.
    sg_Programme->SetAutoResize(false);
    sg_Programme->SetSelectionVisible(false);
    sg_Programme->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sg_Programme->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sg_Programme->hide();
    sb_Comparaison->hide();
    Graph1->hide();
}

Tf_Comparaison::~Tf_Comparaison() = default;

TDonneesChampionnat* Tf_Comparaison::Championnat() const
{
    // A championship with no team is treated as none, so every caller handles both cases alike.
    TDonneesChampionnat* c = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    return c != nullptr && c->GetNbEquipe() > 0 ? c : nullptr;
}

bool Tf_Comparaison::AfficheChampionnat(const TSaison* saison) const
{
    // True only when the same season and championship are shown with one frame per team; a new
    // command then keeps the teams already chosen.
    return saison != nullptr && saison == Saison && FChampAffiche != nullptr && FChampAffiche == Championnat() &&
           NbCadres() == FChampAffiche->GetNbEquipe();
}

void Tf_Comparaison::Afficher(int Mode)
{
    // The frames are owned here and deleted before they are rebuilt, and the chosen slots are
    // emptied along with them.
    for (TCadre* c : Cadres)
        delete c;
    Cadres.clear();
    sg_Programme->hide();
    FChoix.Vide();
    const TDonneesChampionnat* champ = Championnat();
    // FChampAffiche records which championship the frames were built from; Rafraichit draws
    // nothing for any other.
    FChampAffiche = champ;
    Tag = Mode;
    if (champ == nullptr) {
        Graph1->hide();
        sb_Comparaison->hide();
        return;
    }
    // The names are gathered first so that one measurement can cover all of them.
    std::vector<std::string> noms;
    for (int i = 0; i < champ->GetNbEquipe(); ++i)
        noms.push_back(Saison->GetNomEquipe(static_cast<uint16_t>(champ->GetEquipe(i))));
    int largeurCadre = LargeurCadre;
    for (int i = 0; i < champ->GetNbEquipe(); ++i) {
        auto* cadre = new TCadre;
        cadre->SetModele(Modele("BoutonCreuxBleu"));
        cadre->SetSelectionnable(true);
        cadre->SetMulti(true);
        cadre->SetText(Saison->GetNomEquipe(static_cast<uint16_t>(champ->GetEquipe(i))));
        FondScroll5->InsereControle(cadre);
        // The width is measured once, on the first frame, from every name, and then used for each
        // frame.
        if (i == 0)
            largeurCadre = LargeurCadrePour(*cadre, noms, LargeurCadre);
        // Frames are stacked 28 apart and 25 high: frame 3 sits at y = 84.
        cadre->setGeometry(0, 28 * i, largeurCadre, 25);
        cadre->OnClick = [this, i] { CadreClick(i); };
        Cadres.push_back(cadre);
    }
    // The column grows with the longest name rather than cut it.
    FLargeurColonne = largeurCadre + LargeurCadres - LargeurCadre;
    Place();
    FondScroll5->MiseAJourScroll();
    // Option 10 gives a position to preselect; a value at or past the team count falls back to the
    // first team.
    const int suivie = champ->GetOption(10);
    const int preselection = suivie < champ->GetNbEquipe() ? suivie : 0;
    Cadres[preselection]->SetSelectionne(true);
    // The preselected team takes its slot as a click would.
    const int emplacement = FChoix.Choisit(preselection);
    // The max with 0 keeps the skin index valid if Choisit refuses a slot.
    Cadres[preselection]->SetModele(Modele(SkinsEmplacement[std::max(emplacement, 0)]));
    SetMode(Mode);
}

void Tf_Comparaison::SetMode(int Mode)
{
    Tag = Mode;
    // The scroll box returns to its start, and only one of chart and grid is visible, or neither
    // when there is no championship.
    MontreDepuisLeDebut(*sb_Comparaison);
    const bool graphe = Mode == 1 || Mode == 2;
    Graph1->setVisible(graphe && Championnat() != nullptr);
    sb_Comparaison->setVisible(!graphe && Championnat() != nullptr);
    Rafraichit();
}

void Tf_Comparaison::CadreClick(int Position)
{
    TCadre* cadre = Cadre(Position);
    if (cadre == nullptr)
        return;
    // A selected frame asks FChoix for a slot and takes that slot's skin; an unselected one frees
    // its slot and goes back to blue.
    if (cadre->Selectionne()) {
        const int emplacement = FChoix.Choisit(Position);
        if (emplacement < 0) {
            // Four teams are chosen already: the fifth stays as it was.
            cadre->SetSelectionne(false);
            return;
        }
        cadre->SetModele(Modele(SkinsEmplacement[emplacement]));
    } else {
        FChoix.Libere(Position);
        cadre->SetModele(Modele("BoutonCreuxBleu"));
    }
    Rafraichit();
}

void Tf_Comparaison::Rafraichit()
{
    const TDonneesChampionnat* champ = Championnat();
    if (champ == nullptr || champ != FChampAffiche)
        return;
    // The charts are redrawn whatever the choice, even with no team chosen. Tag 2 passes true, as
    // the keyword type point does.
    if (Tag == 1 || Tag == 2) {
        Comparaison::TracerCourbes(Tag == 2, *Graph1, *Saison, *champ, FChoix.Equipes());
        Graph1->update();
        return;
    }
    // The grid is hidden while no team is chosen.
    if (FChoix.NbChoisies() == 0) {
        sg_Programme->hide();
        return;
    }
    Comparaison::RemplirTableau(*sg_Programme, *Saison, *champ, FChoix.Equipes());
    sg_Programme->show();
    // The grid's size follows the rows and columns just filled, so it is measured again.
    FormResize();
}

void Tf_Comparaison::FormResize()
{
    // Each column is 160 wide and each row 25 high, plus one line: 3 columns and 10 rows give 481
    // × 251.
    sg_Programme->setGeometry(10, 10, 160 * sg_Programme->GetColCount() + 1, 25 * sg_Programme->GetRowCount() + 1);
    sg_Programme->Redimensionne();
    // The scrolled content is at least as large as the viewport, and otherwise the grid plus a
    // margin of 10 on each side.
    sb_Comparaison->widget()->resize(std::max(sb_Comparaison->viewport()->width(), sg_Programme->width() + 20),
                                     std::max(sb_Comparaison->viewport()->height(), sg_Programme->height() + 20));
}

void Tf_Comparaison::Place()
{
    // The column takes its width on the left and Panel1 takes the rest. The chart keeps a margin
    // of 10 inside the panel, and the box fills it.
    FondScroll5->setGeometry(0, 0, FLargeurColonne, height());
    Panel1->setGeometry(FLargeurColonne, 0, std::max(width() - FLargeurColonne, 0), height());
    Graph1->setGeometry(10, 10, std::max(Panel1->width() - 20, 0), std::max(Panel1->height() - 20, 0));
    sb_Comparaison->setGeometry(0, 0, Panel1->width(), Panel1->height());
    FormResize();
}

void Tf_Comparaison::resizeEvent(QResizeEvent* event)
{
    TFootForm::resizeEvent(event);
    Place();
}

// ------------------------------------------------------------------ printing and pictures

void Tf_Comparaison::Imprime()
{
    // In mode 3 the grid is printed only when it is shown.
    if (Tag == 3) {
        if (sg_Programme->isVisibleTo(this))
            sg_Programme->Imprime();
        return;
    }
    // The chart the page shows, across the page.
    ImprimeUnePage(true, [this](QPainter& P, const QRect& Page, int) { Graph1->Imprime(Page, P); });
}

QImage Tf_Comparaison::ImageGraphe(TGraphLigne& Graphe, const TSaison& Saison, const TDonneesChampionnat& Champ,
                                   TColor Fond, const std::array<TColor, TComparaison::NbEmplacements>& Couleurs,
                                   const std::array<uint8_t, TComparaison::NbEmplacements>& Equipes)
{
    // The chart is drawn as a picture on Fond, then the chosen teams' names are written down its
    // right edge, one font line each.
    QImage image = Graphe.Image(Fond);
    QPainter p(&image);
    const int hauteur = p.fontMetrics().height();
    int y = 4;
    for (int i = 0; i < TComparaison::NbEmplacements; ++i) {
        // Free slots and positions past the team count get no name and leave no gap between the
        // others.
        if (Equipes[i] == TComparaison::Libre || Equipes[i] >= Champ.GetNbEquipe())
            continue;
        // Each name in its curve's colour, as far as it reads on the ground.
        p.setPen(VersQColor(EncreLisible(Couleurs[i], Fond)));
        const QString nom =
            QString::fromStdString(Saison.GetNomEquipe(static_cast<uint16_t>(Champ.GetEquipe(Equipes[i]))));
        DessineTexte(p, QRect(4, y, image.width() - 8, hauteur), Qt::AlignRight | Qt::AlignVCenter, nom);
        y += hauteur;
    }
    return image;
}

bool Tf_Comparaison::EnregistrerImage(TGraphLigne& Graphe, const TSaison& Saison, const TDonneesChampionnat& Champ,
                                      TColor Fond, const std::string& Suffixe,
                                      const std::array<TColor, TComparaison::NbEmplacements>& Couleurs,
                                      const std::array<uint8_t, TComparaison::NbEmplacements>& Equipes)
{
    // The picture is named comparaison followed by Suffixe, as the keyword's answer names it.
    return SauveImagePng(ImageGraphe(Graphe, Saison, Champ, Fond, Couleurs, Equipes), "comparaison" + Suffixe);
}

bool Tf_Comparaison::ExporteHtml(const std::string& NomFichier)
{
    const TDonneesChampionnat* champ = Championnat();
    if (champ == nullptr)
        return false;
    if (Tag == 3) {
        // Mode 3 exports the grid as a table, and a failure is reported.
        if (sg_Programme->ExporteHtml(NomFichier, true, TitreDocument()))
            return true;
        SignaleEchecExport(NomFichier);
        return false;
    }
    // The chart goes beside the page that shows it.
    const std::filesystem::path page(NomFichier);
    // The picture takes the page's path with a .png extension, so scores.html gives scores.png.
    // The page links it by file name only, so both files share one folder.
    const std::filesystem::path image = std::filesystem::path(page).replace_extension(".png");
    const std::string nomImage = image.filename().string();
    const QImage dessin = ImageGraphe(*Graph1, *Saison, *champ, FondPage, TComparaison::Couleurs, FChoix.Equipes());
    // The heading in the chart's own light text on its dark background.
    const std::string html = DebutPageHtml(TitreDocument(), CouleurVersHtml(FondPage), "#FFFFFF") + "    <img src=\"" +
                             UrlFichier(nomImage) + "\">\r\n" + FinPageHtml();
    // The picture is saved before the page, and a failed save writes no page at all.
    if (!dessin.save(QString::fromStdString(image.string()), "PNG")) {
        SignaleEchecExport(image.string());
        return false;
    }
    if (EcritHtml(NomFichier, html, true))
        return true;
    SignaleEchecExport(NomFichier);
    return false;
}

// ------------------------------------------------------------------ keywords

void Tf_Comparaison::ExecuteFonction(const std::string& Nom, const TLignesParam& Params, std::string& Resultat,
                                     const std::string& Args, TSaison* Saison)
{
    if (!MotDeLaPage({"comparaisonequipe", "programmeequipe"}, Nom, Params, Resultat, Args, Saison))
        return;
    const std::string nom = MinusculesAscii(Nom);
    const TDonneesChampionnat* champ = ChampionnatParametre(Params, Saison);
    if (champ == nullptr || champ->GetNbEquipe() == 0)
        return;
    // Named teams become positions of this championship; a team it does not
    // hold leaves its slot free.
    TArrayResult noms;
    LitParametreListe("Equipe", Params, noms, "");
    TComparaison choix;
    // Only the first NbEmplacements names are read; an empty name or a team the season does not
    // know leaves -1 in its slot.
    for (int i = 0; i < std::min<int>(static_cast<int>(noms.size()), TComparaison::NbEmplacements); ++i) {
        const int id = noms[i].empty() ? -1 : Saison->ChercheEquipe(noms[i]);
        choix.Place(i, id >= 0 ? champ->IndexEquipe(id) : -1);
    }
    if (nom == "programmeequipe") {
        TModeleGrille grille;
        Comparaison::RemplirTableau(grille, *Saison, *champ, choix.Equipes());
        // Each colour takes its default when its parameter is missing.
        const std::vector<std::string> couleurs{
            LitParametre("CouleurTitre", Params, "#000080"), LitParametre("CouleurLigne1", Params, "#C0C0C0"),
            LitParametre("CouleurLigne2", Params, "#FFFFFF"), LitParametre("FonteTitre", Params, "#F0E020"),
            LitParametre("FonteLigne", Params, "#000000")};
        Resultat = grille.GetTableHtml(couleurs);
        return;
    }
    TGraphLigne graphe;
    // The chart's size comes from the Largeur and Hauteur parameters, within 1 to 2000.
    graphe.resize(Taille(Params, "Largeur"), Taille(Params, "Hauteur"));
    graphe.SetCouleurContours(HtmlVersCouleur(LitParametre("CouleurContours", Params, "#00FFFF")));
    graphe.SetEcritureContours(HtmlVersCouleur(LitParametre("EcritureContours", Params, "#00FFFF")));
    // The type is reduced to letters and digits because it becomes part of the file name; "point",
    // in any letter case, selects the second kind of chart.
    const std::string type = NomSur(LitParametre("Type", Params, ""));
    Comparaison::TracerCourbes(MinusculesAscii(type) == "point", graphe, *Saison, *champ, choix.Equipes());
    TArrayResult listeCouleurs;
    LitParametreListe("CouleurCourbe", Params, listeCouleurs, "");
    std::array<TColor, TComparaison::NbEmplacements> couleurs{};
    // A missing or empty colour gives 0 for that slot's curve and for its name.
    for (int i = 0; i < TComparaison::NbEmplacements; ++i) {
        couleurs[i] = i < static_cast<int>(listeCouleurs.size()) && !listeCouleurs[i].empty()
                          ? HtmlVersCouleur(listeCouleurs[i])
                          : 0;
        graphe.SetCouleurCourbe(i, couleurs[i]);
    }
    const TColor fond = HtmlVersCouleur(LitParametre("CouleurFond", Params, "#00306F"));
    // Nothing is answered when the picture could not be saved.
    if (!EnregistrerImage(graphe, *Saison, *champ, fond, type, couleurs, choix.Equipes()))
        return;
    const std::string fichier = "comparaison" + type + ".png";
    // The answer begins with the file name between # signs, followed by the img tag.
    Resultat = "#" + fichier + "#<img src=\"" + fichier + "\">";
}

void EnregistrePagesComparaison()
{
    EnregistrePage<Tf_Comparaison>(
        {Commande::ComparaisonTous, Commande::ComparaisonDeux, Commande::Confrontations},
        [](Tf_Comparaison& page, TPrincipale& principale, int code) {
            // A command's mode is its offset from ComparaisonTous plus one.
            const int mode = code - Commande::ComparaisonTous + 1;
            // A page already shown keeps its chosen teams.
            if (page.AfficheChampionnat(principale.GetSaison())) {
                page.SetMode(mode);
            } else {
                page.Saison = principale.GetSaison();
                page.Afficher(mode);
            }
        },
        true);
    // The static initialiser registers the two keywords once, however often this function runs.
    static const bool motsCles = [] {
        GestionFonction().Ajoute<Tf_Comparaison>("ComparaisonEquipe", CodeFonction::Championnat);
        GestionFonction().Ajoute<Tf_Comparaison>("ProgrammeEquipe", CodeFonction::Championnat);
        return true;
    }();
    (void)motsCles;
}
