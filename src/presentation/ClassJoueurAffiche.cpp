// The player and referee rankings on the ranking page: the grid of the places
// that fit, and the running text of the others in the two reports.

#include "engine/ClassJoueur.h"

#include <algorithm>
#include <optional>

#include "base/Format.h"
#include "base/oTraducteur.h"
#include "engine/CalculClassement.h"
#include "files/Image.h"
#include "model/Championnat.h"
#include "model/Joueurs.h"
#include "model/Personnels.h"
#include "model/SaisonFoot.h"
#include "presentation/ModeleEditeur.h"
#include "presentation/ModeleGrille.h"

namespace {

namespace G = GenreClassement;

// Default row height of the ranking grids. Limite and the grid heights add one pixel per row for
// the line drawn under it.
constexpr int HauteurLigne = 18;
constexpr TColor FondVide = 0xFFFFFF;
constexpr TColor TexteVide = 0x800000;
// Colour codes of the reports.
constexpr uint8_t CodePlace = 14;
// Names of players outside the followed team; those of the followed team take CodePlace.
constexpr uint8_t CodeNom = 15;
// Used for the piece that follows a name: the team in brackets, the punctuation and the group's
// value.
constexpr uint8_t CodeEquipe = 11;

// Heading of the value column of a player kind: a text id, -1 for "%", 0 for none.
int IdEnTeteJoueur(int genre, bool rugby)
{
    switch (genre) {
    case 0:
        // The rugby flag changes the heading of kind 0 only.
        return rugby ? 499 : 102;
    case 1:
        return 103;
    case 2:
        return 104;
    case 3:
        return 105;
    case 4:
        return 106;
    case 5:
        return 299;
    case 6:
    case 7:
        return 300;
    case 8:
        return 816;
    case 9:
        return 575;
    case 10:
        return 50;
    case 11:
        return 500;
    case 12:
        return 501;
    case 13:
        return 502;
    case 14:
        return 40;
    case 15:
    case 16:
    case 17:
    case 30:
    case 31:
        return 196;
    case 18:
    case 19:
    case 20:
        return -1;
    case 21:
    case 22:
        return 584;
    case 23:
        return 586;
    case 24:
        return 588;
    case 25:
        return 585;
    case 26:
        return 587;
    case 27:
        return 581;
    case 28: // rebounds of both kinds
        return 576;
    case 29:
        return 1179;
    case 45: // fouls and fouls drawn in one match
        return 650;
    case 46:
        return 1292;
    default:
        // Kinds 32 to 44 take the heading of the kind 18 lower, so 32 gets the heading of 14 and
        // 44 that of 26. Any other unlisted kind gets 0, which means no heading.
        return genre >= 32 && genre <= 44 ? IdEnTeteJoueur(genre - 18, rugby) : 0;
    }
}

// Heading of the value column of one club's grid.
int IdEnTeteEquipe(int genre)
{
    // Indexed by kind 0 to 28. The -1 at kinds 18 to 20 becomes "%" through Texte, and any kind
    // outside the table gets 0, an empty heading.
    static constexpr int Ids[29] = {102,  78,   79,   303, 503, 303, 501, 502, 40,  1139, 503,  487, 501, 502, 40,
                                    1139, 1140, 1141, -1,  -1,  -1,  576, 576, 577, 578,  1142, 580, 581, 576};
    return genre >= 0 && genre < 29 ? Ids[genre] : 0;
}

int IdEnTeteArbitre(int genre)
{
    // Only referee kinds 0 to 4 have a heading; others get 0.
    static constexpr int Ids[5] = {944, 941, 942, 943, 300};
    return genre >= 0 && genre < 5 ? Ids[genre] : 0;
}

std::string Texte(int id)
{
    // -1 gives the literal "%", 0 an empty heading, and any other id its translated text.
    return id < 0 ? "%" : id == 0 ? "" : Traduit(id);
}

std::string Centiemes(int valeur, int decimales = 2)
{
    // Values are kept in hundredths: 1234 becomes 12.34 before formatting.
    return FormatReel(valeur / 100.0, decimales);
}

// The columns of a ranking grid and its value column.
struct TDisposition {
    // One width per column. Column 3 is zero-wide and holds the row's id as hidden text.
    std::vector<int> Largeurs;
    std::vector<std::string> Titres;
    // Passed to BarresGrille, which receives the index of the value column.
    int ColonneValeur = 2;
    // The width given to the grid control.
    int Largeur = 360;
};

TDisposition DispositionJoueur(int genre, bool rugby)
{
    const std::string joueur = Traduit(107), titre = Texte(IdEnTeteJoueur(genre, rugby));
    // Counted kinds get six columns with the value in column 5; the heading is computed even for
    // layouts that do not use it.
    if ((genre >= 14 && genre <= 17) || (genre >= 21 && genre <= 26) || genre == 30 || genre == 31)
        return {{20, 200, 30, 0, 30, 40}, {"", joueur, Traduit(589), "", titre, Traduit(591)}, 5, 360};
    if (genre >= 18 && genre <= 20)
        return {{20, 220, 50, 0, 50}, {"", joueur, Traduit(1127), "", "%"}, 4, 360};
    if (genre == G::Evaluation)
        return {{20, 220, 50, 0, 50}, {"", joueur, Traduit(589), "", Traduit(1179)}, 4, 360};
    // Per-match kinds get a wide match column and a wider control, 510 instead of 360.
    if (G::EstParMatch(genre))
        return {{20, 220, 200, 0, 50}, {"", joueur, Traduit(85), "", titre}, 4, 510};
    return {{20, 220, 100, 0}, {"", joueur, titre, ""}, 2, 360};
}

void Prepare(TModeleGrille& grille, const TDisposition& d)
{
    // Clearing to zero rows and columns first drops every cell of the previous ranking before the
    // new shape is set.
    grille.SetRowCount(0);
    grille.SetColCount(0);
    grille.SetDefaultRowHeight(HauteurLigne);
    grille.SetColCount(static_cast<int>(d.Largeurs.size()));
    // A header row plus one data row, so an empty ranking still has row 1 for AfficheVide to write
    // into.
    grille.SetRowCount(2);
    grille.SetFixedRows(1);
    grille.SetTypeTri(1, 1);
    grille.SetEtatTri(0, 1);
    for (int c = 0; c < grille.GetColCount(); ++c) {
        grille.SetLargeurColonne(c, d.Largeurs[c]);
        // Only the name column, column 1, passes true to AfficheTitreGrille.
        AfficheTitreGrille(grille, c, d.Titres[c], c == 1);
    }
    BarresGrille(grille, d.ColonneValeur);
}

void Cache(TModeleEditeur* editeur)
{
    // Both report editors may be null; hiding then does nothing.
    if (editeur)
        editeur->SetVisible(false);
}

// The one row of an empty ranking.
void AfficheVide(TModeleGrille& grille, int largeur, TModeleEditeur* cote, TModeleEditeur* bas, int idTexte = 108)
{
    grille.SetCellule(0, 1, nullptr, false, FondVide, TexteVide, 1, 1, "");
    // The message sits in the name column with alignment 0, the alignment used for names.
    grille.SetCellule(1, 1, nullptr, false, FondVide, TexteVide, 1, 0, Traduit(idTexte));
    grille.SetCellule(2, 1, nullptr, false, FondVide, TexteVide, 1, 1, "");
    // The hidden id column gets "0", as no player or referee is on the row.
    grille.SetTexte(3, 1, "0");
    grille.SetSelectionVisible(false);
    // High enough for the header and the one message row, plus 15.
    grille.SetTailleControle(largeur, grille.GetDefaultRowHeight() * 2 + 15);
    Cache(cote);
    Cache(bas);
}

// Whether no referee has a match in the championships the rankings cover.
bool SansArbitre(const TSaison& saison)
{
    // Goes through the championship ids that CreeListe gives. Numbers outside 1 to 65535 are
    // skipped because GetMatchs takes a 16-bit number. With no championship or no referee, the
    // result is true.
    for (int id : TClassJoueur::CreeListe(saison, true)) {
        const int k = saison.GetNumChampionnatId(id);
        if (k < 1 || k > 65535)
            continue;
        for (int i = 0; i < saison.Arbitres().Nombre(); ++i) {
            const auto* a = dynamic_cast<const TPersonnelStat*>(saison.Arbitres().Get(i));
            if (a && a->GetMatchs(static_cast<uint16_t>(k)) != 0)
                return false;
        }
    }
    return true;
}

// How many leading entries the grid shows: all when they fit; otherwise
// those whose key is above the key of the last place that fits. `cleUn`: a
// ranking whose best key is 1 shows exactly the limit; `sinonLimite`: so
// does one where the places up to the limit all share a key.
template <class Cle> int NombreAffiche(const std::vector<Cle>& cles, int limite, bool cleUn, bool sinonLimite)
{
    // Reads the keys as sorted best first. Keys {9,7,7,7,5} with limite 3 compare to cles[2] = 7,
    // so only the 9 is shown and the tie at 7 goes to the report. With keys {7,7,7,7} and limite 2
    // the count is 0, which becomes 2 when sinonLimite is set.
    const int n = static_cast<int>(cles.size());
    if (limite < 1)
        return 0;
    if (n <= limite)
        return n;
    if (cleUn && cles[0] == 1)
        return limite;
    const Cle k = cles[limite - 1];
    int affiches = 0;
    while (affiches < n && cles[affiches] > k)
        ++affiches;
    return affiches == 0 && sinonLimite ? limite : affiches;
}

// The rows that fit `hauteur`. On the ranking page, the one caller that
// gives the reports, each row draws its line under it too; a keyword's list,
// written as a table, draws none and keeps the whole height for its rows.
int Limite(int hauteur, const TModeleEditeur* rapport)
{
    // The 15 is a margin and the final -1 keeps the header row. A height of 400 with a report
    // gives 385 / 19 - 1 = 19 rows, and without one 385 / 18 - 1 = 20. Small heights give 0 or
    // less, which callers treat as "no report".
    return (hauteur - 15) / (rapport != nullptr ? HauteurLigne + 1 : HauteurLigne) - 1;
}

// The place cells: a key equal to the row above shows "-" and keeps the
// place of the row that opened the tie as its alternate text.
template <class Cle> class TPlaces {
public:
    // Starting one above the first key means the first row never matches and opens place 1.
    explicit TPlaces(Cle premiere) : Precedente(premiere + 1) {}
    // With keys 9,7,7,5 on rows 1 to 4, the texts are "1", "2", "-|2", "4": a tie keeps the
    // opening row's place, and the next key takes its own row number.
    std::string Texte(int rang, Cle cle)
    {
        if (cle == Precedente)
            return "-|" + Place;
        Precedente = cle;
        Place = std::to_string(rang);
        return Place;
    }

private:
    Cle Precedente;
    std::string Place = "1";
};

// One grid row together with the colours chosen for it. Callers fill Fond and Texte through
// CouleurLigneSelection before writing cells.
struct TLigne {
    TModeleGrille& Grille;
    int Ligne;
    TColor Fond = 0;
    TColor Texte = 0;

    void Cellule(int colonne, const std::string& texte, uint8_t alignement = 1) const
    {
        Grille.SetCellule(colonne, Ligne, nullptr, false, Fond, Texte, 1, alignement, texte);
    }
};

// A player's name cell: first name, surname and team, with the team's crest.
void CelluleJoueur(const TSaison& saison, const TLigne& l, const TJoueur* j, uint16_t equipe)
{
    // An empty team name shows the translated fallback text and draws no crest. A missing player
    // still writes the team part.
    const std::string nomEquipe = saison.GetNomEquipe(equipe);
    const std::string nom = j ? j->GetPrenomNom() : std::string();
    l.Cellule(1, nom + " (" + (nomEquipe.empty() ? Traduit(82) : nomEquipe) + ")", 0);
    if (!nomEquipe.empty())
        AfficheBlason(l.Grille, 1, l.Ligne, saison.GetLogoEquipe(equipe));
}

int EquipeSuivie(const TSaison& saison)
{
    const TDonneesChampionnat* c = saison.GetChampCourant();
    // The team found at the position held in option 10 of the current championship, or -1 when
    // there is no current championship.
    return c ? c->GetEquipe(c->GetOption(10)) : -1;
}

// --- The running text of the places that do not fit --------------------------

struct TEntreeRapport {
    // The group key. Consecutive entries with equal keys form one group of the report.
    double Cle = 0;
    std::string Nom; // the name piece after its blank
    bool AvecEquipe = true;
    int Equipe = -1;
    std::string NomEquipe;
    // Chooses the name's colour: CodePlace for the followed team, CodeNom otherwise.
    bool Suivie = false;
    // Written once, after the last entry of its group.
    std::string Valeur;
};

// Appends pieces to the current line of the report, going on on a new line
// when a piece is too wide and in the overflow report when the first is full.
class TRedacteur {
public:
    TRedacteur(TModeleEditeur* cible, TModeleEditeur* debord) : Cible(cible), Debord(debord) {}

    bool Fini() const { return Fin; }
    void NouvelleLigne()
    {
        Cible->SetNbLigne(Cible->GetNbLigne() + 1);
        Ligne = Cible->GetNbLigne();
    }
    void Ecrit(const std::string& piece, uint8_t couleur)
    {
        if (Fin)
            return;
        // SetLigne returns 0 when the piece fits, 2 when the report is full, and any other value
        // when the piece does not fit on the current line.
        const uint8_t r = Cible->SetLigne(Ligne, piece, false, true, couleur);
        if (r == 0)
            return;
        if (r == 2) {
            Deborde(piece, couleur);
            return;
        }
        // The piece is retried on a fresh line. If it still does not fit, it is forced onto that
        // line with the first flag set.
        NouvelleLigne();
        const uint8_t r2 = Cible->SetLigne(Ligne, piece, false, true, couleur);
        if (r2 == 2)
            Deborde(piece, couleur);
        else if (r2 != 0) // wider than the report: it gets a line of its own
            Cible->SetLigne(Ligne, piece, true, true, couleur);
    }

private:
    void Deborde(const std::string& piece, uint8_t couleur)
    {
        // A line opened for nothing goes.
        if (Ligne > 1 && Cible->GetLigne(Ligne)->Texte.empty())
            Cible->SetNbLigne(Ligne - 1);
        if (!Debord) {
            // Told to the report, as nothing on the page shows it.
            Cible->Omet();
            Fin = true;
            return;
        }
        // The overflow report is used once: clearing Debord makes the next overflow end the text.
        // That also bounds the recursion below.
        Cible = Debord;
        Debord = nullptr;
        Ligne = 1;
        Ecrit(piece, couleur);
    }

    TModeleEditeur* Cible;
    TModeleEditeur* Debord;
    int Ligne = 1;
    bool Fin = false;
};

struct TCadreRapport {
    int Hauteur; // the page's height
    int Largeur; // the page's width
    // The grid's size and position, from which both reports are placed.
    int HauteurGrille;
    int LargeurGrille;
    int HautGrille;
    int GaucheGrille;
    bool Notes;    // the ratings: the report below sits closer
    bool FinAZero; // counted kinds: a group of key 0 ends the text
};

void EcritRapport(const std::vector<TEntreeRapport>& e, int affiches, const TCadreRapport& cadre, TModeleEditeur& cote,
                  TModeleEditeur& bas)
{
    // 1. Placement: below the grid when there is room, beside it always.
    TModeleEditeur* cible = &cote;
    TModeleEditeur* debord = nullptr;
    auto vide = [](TModeleEditeur& r) {
        r.Vide();
        r.SetVisible(true);
    };
    // The bottom report is used when more than 30 pixels remain below the grid after an 18-pixel
    // margin. A height of 400 with a 300-pixel grid leaves 82, so the bottom report gets 400 - 300
    // - 18 = 82 pixels, then spills into the side report.
    if (cadre.Hauteur - 18 - cadre.HauteurGrille > 30) {
        bas.SetTaille(cadre.LargeurGrille, cadre.Hauteur - cadre.HauteurGrille - (cadre.Notes ? 24 : 18));
        bas.SetPosition(cadre.GaucheGrille, cadre.HautGrille + cadre.HauteurGrille + (cadre.Notes ? 8 : 16));
        vide(bas);
        cible = &bas;
        debord = &cote;
    } else {
        // With no room below, the side report is the only target. When it fills, TRedacteur ends
        // the text through Omet.
        bas.SetVisible(false);
    }
    // The side report fills the page right of the grid: 34 pixels narrower than what is left, and
    // starting 24 pixels past the grid's width.
    cote.SetTaille(cadre.Largeur - cadre.LargeurGrille - 34, cadre.Hauteur - 12);
    cote.SetPosition(cadre.LargeurGrille + 24, 10);
    // The report beside the grid takes whatever is left: it scrolls rather than lose a name.
    cote.Defilant = true;
    vide(cote);

    // 2-3. The first group.
    const int n = static_cast<int>(e.size());
    // When every entry fits in the grid, both reports stay visible but empty.
    if (affiches >= n)
        return;
    TRedacteur r(cible, debord);
    double k = e[affiches].Cle;
    r.Ecrit(std::to_string(affiches + 1) + ". ", CodePlace);
    if (k <= 0)
        return;

    // 4. Groups of equal keys, one line each.
    for (int i = affiches; i < n && !r.Fini(); ++i) {
        const TEntreeRapport& x = e[i];
        if (x.Cle < k) {
            k = x.Cle;
            if (cadre.FinAZero && k == 0)
                break;
            r.NouvelleLigne();
            r.Ecrit(std::to_string(i + 1) + ". ", CodePlace);
        }
        const TEntreeRapport* suivant = i + 1 < n ? &e[i + 1] : nullptr;
        const bool finGroupe = !suivant || suivant->Cle < k;
        std::string nom = " " + x.Nom;
        std::string suite;
        if (x.AvecEquipe) {
            // Consecutive entries of one team in a group write the team once, after the last of
            // them. Entries A and B of team X and C of team Y, all with key 10, give " A," " B" "
            // (X)," " C" " (Y). 10".
            if (suivant && suivant->Equipe == x.Equipe && suivant->Cle == x.Cle)
                nom += ",";
            else
                suite = " (" + x.NomEquipe + "),";
            if (finGroupe)
                suite.back() = '.';
        } else {
            if (suivant && suivant->Cle == x.Cle)
                nom += ",";
            if (finGroupe)
                suite = ".";
        }
        if (finGroupe)
            suite += " " + x.Valeur + "\r";
        r.Ecrit(nom, x.Suivie ? CodePlace : CodeNom);
        if (!suite.empty())
            r.Ecrit(suite, CodeEquipe);
    }
}

TCadreRapport Cadre(int hauteur, int largeur, const TModeleGrille& grille, int hauteurGrille, int largeurGrille,
                    bool notes, bool finAZero)
{
    return {hauteur, largeur, hauteurGrille, largeurGrille, grille.GetHaut(), grille.GetGauche(), notes, finAZero};
}

// --- Players ------------------------------------------------------------------

int Cle(int genre, const TLigneClassement& l)
{
    // Basketball kinds rank by the low 16 bits of Valeur only.
    return G::EstBasket(genre) ? l.Valeur & 0xFFFF : l.Valeur;
}

void CellulesValeur(int genre, const TLigne& l, const TLigneClassement& e)
{
    const int cle = Cle(genre, e);
    if (genre == G::Buteurs) {
        // The scorers' second count appears in brackets only when it is positive.
        l.Cellule(2, e.Second > 0 ? std::to_string(cle) + " (" + std::to_string(e.Second) + ")" : std::to_string(cle));
    } else if (!G::EstBasket(genre)) {
        l.Cellule(2, std::to_string(cle));
    } else if (genre >= 18 && genre <= 20) {
        l.Cellule(2, std::to_string(e.Total) + "-" + std::to_string(e.Nombre));
        l.Cellule(4, Centiemes(cle));
    } else if (genre == 27 || genre == 28) {
        l.Cellule(2, Centiemes(cle));
    } else if (genre == G::Evaluation) {
        l.Cellule(2, std::to_string(e.Nombre));
        l.Cellule(4, Centiemes(cle));
    } else if (G::EstParMatch(genre)) {
        l.Cellule(2, e.Match);
        l.Cellule(4, G::EstPourcentage(genre) ? Centiemes(cle) : std::to_string(cle));
    } else {
        l.Cellule(2, std::to_string(e.Nombre));
        l.Cellule(4, std::to_string(e.Total));
        l.Cellule(5, Centiemes(cle));
    }
}

std::string NomEquipeRapport(const TSaison& saison, int equipe)
{
    // A negative team, or one without a name, gives the translated fallback text.
    const std::string nom = equipe >= 0 ? saison.GetNomEquipe(static_cast<uint16_t>(equipe)) : std::string();
    return nom.empty() ? Traduit(82) : nom;
}

void AfficheNotes(const TSaison& saison, int genre, int hauteur, int largeur, TModeleEditeur* cote, TModeleEditeur* bas,
                  TModeleGrille& grille, const TDisposition& d)
{
    // The second argument picks the list: 0 for the goalkeepers' ratings, 1 otherwise.
    const TListeNotes notes = TClassJoueur::CreeListeNotes(saison, 65535, genre == G::NotesGardiens ? 0 : 1);
    if (notes.Nombre() == 0) {
        AfficheVide(grille, d.Largeur, cote, bas);
        return;
    }
    grille.SetSelectionVisible(true);
    std::vector<double> cles;
    for (int i = 0; i < notes.Nombre(); ++i)
        cles.push_back(notes.Get(i)->Moyenne);
    // A best mean of 1 gets no special case here, unlike the counted rankings.
    const int affiches = NombreAffiche(cles, Limite(hauteur, cote), false, true);
    grille.SetRowCount(std::max(affiches + 1, 2));
    const int hauteurGrille = (HauteurLigne + 1) * (affiches + 1);
    grille.SetTailleControle(d.Largeur, hauteurGrille);

    const int suivie = EquipeSuivie(saison);
    std::vector<TEntreeRapport> entrees;
    TPlaces<double> places(cles[0]);
    for (int i = 0; i < notes.Nombre(); ++i) {
        const TNoteJoueur& n = *notes.Get(i);
        const TJoueur* j = ChercheJoueur(&saison, n.Joueur, 65535);
        const int equipe = j ? j->GetEquipe() : -1;
        // Every rating goes into the report entries, but only the first `affiches` into the grid.
        if (i < affiches) {
            TLigne l{grille, i + 1};
            CouleurLigneSelection(l.Ligne, l.Fond, l.Texte, equipe >= 0 && equipe == suivie);
            l.Cellule(0, places.Texte(l.Ligne, n.Moyenne));
            CelluleJoueur(saison, l, j, static_cast<uint16_t>(equipe));
            l.Cellule(2, FormatReel(n.Moyenne, 2));
            // Column 3 carries the player's id for the zero-wide column.
            grille.SetTexte(3, l.Ligne, std::to_string(n.Joueur));
        }
        entrees.push_back({n.Moyenne, j ? j->Nom : std::string(), true, equipe, NomEquipeRapport(saison, equipe),
                           equipe >= 0 && equipe == suivie, FormatReel(n.Moyenne, 2)});
    }
    // When nothing fits, both reports are hidden. When one of them is missing, they are left as
    // they are.
    if (Limite(hauteur, cote) < 1) {
        Cache(cote);
        Cache(bas);
    } else if (cote && bas) {
        // Ratings place the bottom report closer, and their zero means are still written out.
        EcritRapport(entrees, affiches, Cadre(hauteur, largeur, grille, hauteurGrille, d.Largeur, true, false), *cote,
                     *bas);
    }
}

} // namespace

void TClassJoueur::Affiche(const TSaison& saison, int genre, int hauteur, int largeur, TModeleEditeur* editeurCote,
                           TModeleEditeur* editeurBas, TModeleGrille& grille)
{
    const TDonneesChampionnat* courant = saison.GetChampCourant();
    // The sport is told by the type of the current championship. Only the heading of kind 0
    // depends on it.
    const bool rugby = dynamic_cast<const TDonneesChampionnatRugby*>(courant) != nullptr;
    const TDisposition d = DispositionJoueur(genre, rugby);
    Prepare(grille, d);
    if (genre == G::NotesGardiens || genre == G::NotesJoueurs) {
        AfficheNotes(saison, genre, hauteur, largeur, editeurCote, editeurBas, grille, d);
        return;
    }

    const TListeClassement liste = Calcule(saison, 65535, true, genre);
    if (liste.Nombre() == 0) {
        AfficheVide(grille, d.Largeur, editeurCote, editeurBas);
        return;
    }
    grille.SetSelectionVisible(true);
    std::vector<int> cles;
    for (int i = 0; i < liste.Nombre(); ++i)
        cles.push_back(Cle(genre, *liste.Get(i)));
    const int limite = Limite(hauteur, editeurCote);
    // A best key of 1 shows exactly the limit, and so does a tie that covers every place up to the
    // limit.
    const int affiches = NombreAffiche(cles, limite, true, true);
    grille.SetRowCount(std::max(affiches + 1, 2));
    // The grid has no bar of its own: as high as its rows and their lines.
    const int hauteurGrille = (HauteurLigne + 1) * (std::max(affiches, 1) + 1) + 1;
    grille.SetTailleControle(d.Largeur, hauteurGrille);

    const int suivie = EquipeSuivie(saison);
    TPlaces<int> places(cles[0]);
    for (int i = 0; i < affiches; ++i) {
        const TLigneClassement& e = *liste.Get(i);
        TLigne l{grille, i + 1};
        CouleurLigneSelection(l.Ligne, l.Fond, l.Texte, e.Equipe == suivie);
        l.Cellule(0, places.Texte(l.Ligne, cles[i]));
        CelluleJoueur(saison, l, ChercheJoueur(&saison, e.Joueur, e.Equipe), e.Equipe);
        CellulesValeur(genre, l, e);
        grille.SetTexte(3, l.Ligne, std::to_string(e.Joueur));
    }
    // Per-match rankings never get a running text, so both reports are hidden for them.
    if (limite < 1 || G::EstParMatch(genre)) {
        Cache(editeurCote);
        Cache(editeurBas);
        return;
    }
    // Without both editors no report is written, and neither editor is hidden.
    if (!editeurCote || !editeurBas)
        return;
    std::vector<TEntreeRapport> entrees;
    for (int i = 0; i < liste.Nombre(); ++i) {
        const TLigneClassement& e = *liste.Get(i);
        const TJoueur* j = ChercheJoueur(&saison, e.Joueur, e.Equipe);
        std::string nom = j ? j->Nom : std::string();
        // The scorers' second count is joined to the name without a blank.
        if (genre == G::Buteurs && e.Second > 0)
            nom += "(" + std::to_string(e.Second) + ")";
        // Average kinds write their value with one decimal of the hundredths; others write the key
        // as a whole number.
        entrees.push_back({static_cast<double>(cles[i]), nom, true, e.Equipe, NomEquipeRapport(saison, e.Equipe),
                           e.Equipe == suivie, G::EstMoyenne(genre) ? Centiemes(cles[i], 1) : std::to_string(cles[i])});
    }
    EcritRapport(entrees, affiches, Cadre(hauteur, largeur, grille, hauteurGrille, d.Largeur, false, true),
                 *editeurCote, *editeurBas);
}

void TClassJoueur::AfficheEquipe(const TSaison& saison, uint16_t equipe, bool useScope, TModeleGrille& grille,
                                 int genre)
{
    // One club's grid lists every entry, with no row limit and no report.
    const TListeClassement liste = Calcule(saison, equipe, useScope, genre);
    grille.SetRowCount(0);
    grille.SetColCount(0);
    grille.SetDefaultRowHeight(15);
    grille.SetColCount(4);
    // At least one data row, so the empty message and the final selection have row 1.
    grille.SetRowCount(std::max(liste.Nombre() + 1, 2));
    grille.SetFixedRows(1);
    const int largeurs[4] = {20, 140, 70, 0};
    for (int c = 0; c < 4; ++c)
        grille.SetLargeurColonne(c, largeurs[c]);
    AfficheTitreGrille(grille, 0, "", true);
    AfficheTitreGrille(grille, 1, Traduit(107), true);
    AfficheTitreGrille(grille, 2, Texte(IdEnTeteEquipe(genre)), false);
    BarresGrille(grille, 2);
    grille.SetSelectionVisible(true);

    if (liste.Nombre() == 0) {
        grille.SetCellule(0, 1, nullptr, false, FondVide, TexteVide, 1, 1, "");
        // Unlike AfficheVide, the message cell takes text colour 0.
        grille.SetCellule(1, 1, nullptr, false, FondVide, 0, 1, 1, Traduit(108));
        grille.SetCellule(2, 1, nullptr, false, FondVide, TexteVide, 1, 1, "");
        grille.SetTexte(3, 1, "0");
    }
    for (int i = 0; i < liste.Nombre(); ++i) {
        const TLigneClassement& e = *liste.Get(i);
        const TJoueur* j = ChercheJoueur(&saison, e.Joueur, e.Equipe);
        TLigne l{grille, i + 1};
        CouleurLigne(l.Ligne, l.Fond);
        l.Cellule(0, j ? std::string(1, j->GetLettrePoste()) : std::string());
        l.Cellule(1, j ? j->GetNomComplet() : std::string(), 0);
        // Kinds 14 to 28 are shown in hundredths with one decimal; others show the key.
        l.Cellule(2, genre >= 14 && genre <= 28 ? Centiemes(e.Valeur, 1) : std::to_string(Cle(genre, e)));
        grille.SetTexte(3, l.Ligne, std::to_string(e.Joueur));
    }
    // The first data cell is selected even when the list is empty.
    grille.SelectionneCellule(1, 1);
}

// --- Referees -----------------------------------------------------------------

void TClassArbitre::Affiche(TSaison& saison, int genre, int hauteur, int largeur, TModeleEditeur* editeurCote,
                            TModeleEditeur* editeurBas, TModeleGrille& grille)
{
    const TDisposition d{{20, 220, 100, 0}, {"", Traduit(945), Texte(IdEnTeteArbitre(genre)), ""}, 2, 360};
    Prepare(grille, d);
    // Runs before Calcule, so the ranking is built from the recalculated referee data.
    saison.RecalculeArbitres();
    const std::vector<TLigneArbitre> liste = Calcule(saison, genre);
    if (liste.empty()) {
        // Without any referee on the matches, the line says so rather than "None".
        AfficheVide(grille, d.Largeur, editeurCote, editeurBas, SansArbitre(saison) ? 3266 : 108);
        return;
    }
    grille.SetSelectionVisible(true);
    std::vector<int> cles;
    for (const TLigneArbitre& a : liste)
        cles.push_back(a.Ratio);
    // A tie covering every place up to the limit shows no row here, as sinonLimite is false.
    const int affiches = NombreAffiche(cles, Limite(hauteur, editeurCote), true, false);
    // With nothing shown, the grid keeps only its header row.
    grille.SetRowCount(affiches + 1);
    const int hauteurGrille = (affiches + 1) * 20 + 1;
    grille.SetTailleControle(d.Largeur, hauteurGrille);

    std::vector<TEntreeRapport> entrees;
    TPlaces<int> places(cles[0]);
    for (size_t i = 0; i < liste.size(); ++i) {
        const TLigneArbitre& a = liste[i];
        const TPersonnel* p = saison.Arbitres().ChercheId(a.Arbitre);
        const std::string ratio = Centiemes(a.Ratio);
        if (static_cast<int>(i) < affiches) {
            TLigne l{grille, static_cast<int>(i) + 1};
            // Referee rows are never highlighted as a followed team.
            CouleurLigneSelection(l.Ligne, l.Fond, l.Texte, false);
            l.Cellule(0, places.Texte(l.Ligne, a.Ratio));
            l.Cellule(1, p ? p->GetLibelle(saison.GetListePays(), false) : std::string(), 0);
            l.Cellule(2, ratio);
            grille.SetTexte(3, l.Ligne, std::to_string(a.Arbitre));
        }
        TEntreeRapport x;
        x.Cle = a.Ratio;
        x.Nom = p ? p->Nom : std::string();
        // Without a team, names in a group are joined by commas and the group ends with "." and
        // its value.
        x.AvecEquipe = false;
        x.Valeur = ratio;
        entrees.push_back(std::move(x));
    }
    // Unlike the player rankings, this never hides the reports when no row fits.
    if (editeurCote && editeurBas)
        EcritRapport(entrees, affiches, Cadre(hauteur, largeur, grille, hauteurGrille, d.Largeur, false, false),
                     *editeurCote, *editeurBas);
}
