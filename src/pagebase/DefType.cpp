/*
 * Implements TFootForm, the base page: printing, HTML export under a title built from the current
 * championship, view, team and round, and the check for refused input before a page is left.
 * Template words reach ExecuteFonction, which runs the base functions "inclure" (joins files into
 * the result), "AddSuffixeNomFic" (marks the output name with a round suffix) and "ecrire" (writes
 * parameter values). GestionFonction lists these. Template parameters are "name=value" lines in a
 * TLignesParam, read by the LitParametre family; lines without '=' are the words a function acts
 * on. Page commands and card openers are kept in function-local statics that other code registers
 * into. A page is embedded in a panel with a resize filter, and Tf_ChoixEquipe lays out one tick
 * box per team in three columns.
 */
#include "pagebase/DefType.h"

#include "base/Disque.h"
#include "base/ServiceMessage.h"
#include "base/Texte.h"
#include "base/oTraducteur.h"
#include "controls/Afficheur.h"
#include "controls/BoutonCoche.h"
#include "controls/ColorStringGrid.h"
#include "controls/Dessin.h"
#include "controls/EditionFond.h"
#include "controls/ImageFond.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "platform/Imprimante.h"
#include "presentation/PageHtml.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QScrollBar>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

// ---------------------------------------------------------------- TFootForm

namespace {
// Text numbers given to ConclutRefus for the one-value and several-values forms of the
// leave-anyway question.
constexpr int TexteQuitterSansValeur = 3521;
constexpr int TexteQuitterSansValeurs = 3624;
} // namespace

TFootForm::TFootForm(QWidget* parent) : QWidget(parent)
{
    // A click on the page's background takes the focus as a click on a box
    // would: the box typed into is left, and what it holds taken.
    setFocusPolicy(Qt::ClickFocus);
}

TFootForm::~TFootForm() = default;

void TFootForm::Imprime()
{
    if (FGrillePage)
        FGrillePage->Imprime();
}

bool TFootForm::ExporteHtml(const std::string& NomFichier)
{
    // Without a grid the export fails quietly. Only a grid that fails to write is reported.
    if (FGrillePage == nullptr)
        return false;
    if (FGrillePage->ExporteHtml(NomFichier, true, TitreDocument()))
        return true;
    SignaleEchecExport(NomFichier);
    return false;
}

// Without refused input the page's own PeutEtreQuittee decides. Otherwise Yes leaves and drops the
// input, and No shows the refused box and stays.
bool TFootForm::PeutEtreAbandonnee()
{
    const std::string refus = SaisieRefusee();
    if (refus.empty())
        return PeutEtreQuittee();
    if (MessageUtil(ConclutRefus(refus, TexteQuitterSansValeur, TexteQuitterSansValeurs),
                    BoutonsMessage::Oui | BoutonsMessage::Non) == ReponseMessage::Oui)
        return true;
    MontreRefus();
    return false;
}

// Unlike PeutEtreAbandonnee, no choice is offered: refused input always keeps the page after an OK
// message.
bool TFootForm::QuitteSansRefus(int TexteUn, int TextePlusieurs)
{
    const std::string refus = SaisieRefusee();
    if (refus.empty())
        return true;
    MessageUtil(ConclutRefus(refus, TexteUn, TextePlusieurs), BoutonsMessage::Ok);
    MontreRefus();
    return false;
}

bool TFootForm::SaisieEnCours() const
{
    // Only boxes visible within this page count, so editors on hidden parts do not hold the page.
    for (const TEdition2* b : findChildren<TEdition2*>())
        if (b->SaisieEnCours() && b->isVisibleTo(this))
            return true;
    for (const TAffichage* b : findChildren<TAffichage*>())
        if (b->SaisieEnCours() && b->isVisibleTo(this))
            return true;
    for (const TEditeurCellule* e : findChildren<TEditeurCellule*>())
        if (e->SaisieEnCours() && e->isVisibleTo(this))
            return true;
    return false;
}

void TFootForm::FinSaisies()
{
    // Ends input in every TEdition2 and TAffichage child, visible or not.
    for (TEdition2* b : findChildren<TEdition2*>())
        b->FinSaisie();
    for (TAffichage* b : findChildren<TAffichage*>())
        b->FinSaisie();
}

void TFootForm::ImprimeDocument()
{
    TImprimante& imprimante = Imprimante();
    // The title is set only for this page's own printout and is cleared right after.
    imprimante.SetTitre(TitreDocument());
    Imprime();
    // Another printout (a chart from a dialog) is not this page's.
    imprimante.SetTitre({});
}

std::string TFootForm::TitreDocument() const
{
    std::string titre;
    // Empty parts are skipped, so no separator is doubled: "League - View - Team - Round 3" loses
    // its middle when no team applies.
    auto ajoute = [&titre](const std::string& partie) {
        if (!partie.empty())
            titre += (titre.empty() ? "" : " - ") + partie;
    };
    if (const TDonneesChampionnat* champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr) {
        std::string nom = Saison->GetNomCompletChamp(champ->CodeChamp);
        // Falls back to the description name when the championship has no full name.
        ajoute(nom.empty() ? Saison->GetNomChampDesc(champ->CodeChamp) : nom);
    }
    ajoute(FVue);
    ajoute(EquipeDocument());
    ajoute(JourneeDocument());
    return titre;
}

std::string TFootForm::TexteJournee(int Jour)
{
    constexpr int TexteJournee = 85;
    // Round 5 gives the translated word followed by " 5".
    return Traduit(TexteJournee) + " " + std::to_string(Jour);
}

void SignaleEchecExport(const std::string& NomFichier)
{
    SignaleEchecSauvegarde(NomFichier, CauseEchecEcriture(NomFichier));
}

bool ExportePageImage(const std::string& NomFichier, const std::string& Titre, const QImage& Image,
                      const std::string& Suffixe)
{
    // EcritPageImage is given the writer that saves the PNG. A non-empty return is the path that
    // failed, which is then reported.
    const std::string Echec = EcritPageImage(NomFichier, Titre, Suffixe, [&Image](const std::string& Chemin) {
        return Image.save(QString::fromStdString(Chemin), "PNG");
    });
    if (Echec.empty())
        return true;
    SignaleEchecExport(Echec);
    return false;
}

void TFootForm::Modifie()
{
    // Both callbacks are optional: a page with none set does nothing.
    if (OnModification)
        OnModification();
}

void TFootForm::Navigue(int code, int param, int param2)
{
    if (OnNavigation)
        OnNavigation(code, param, param2);
}

namespace {

bool EstNom(const std::string& a, const std::string& b)
{
    // Every name and word here is compared through AnsiCompareText.
    return AnsiCompareText(a, b) == 0;
}

bool EstParametre(const std::string& ligne)
{
    // Any line holding '=' is a parameter. Lines without one are the words or file names a
    // function acts on.
    return ligne.find('=') != std::string::npos;
}

// Args is "output file|template file".
void DecoupeArgs(const std::string& Args, std::string& sortie, std::string& modele)
{
    // "out.html|tpl/page.htm" gives "out.html" and "tpl/page.htm". Without '|' the template is
    // empty.
    const size_t barre = Args.find('|');
    sortie = Args.substr(0, barre);
    modele = barre == std::string::npos ? std::string() : Args.substr(barre + 1);
}

size_t DebutNomFichier(const std::string& chemin)
{
    // Both separators count. A name with neither starts at 0.
    const size_t sep = chemin.find_last_of("/\\");
    return sep == std::string::npos ? 0 : sep + 1;
}

std::string SansGuillemets(const std::string& nom)
{
    // Quotes are removed only as a matching pair: "'a'" gives "a", while "'a\"" is kept whole.
    if (nom.size() >= 2 && (nom.front() == '"' || nom.front() == '\'') && nom.back() == nom.front())
        return nom.substr(1, nom.size() - 2);
    return nom;
}

bool LitFichierEntier(const std::string& nom, std::string& contenu)
{
    // Appends rather than replaces. A missing, non-regular or unopenable file adds nothing and
    // returns false, which Inclure ignores.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::u8path(nom), ec))
        return false;
    std::ifstream f(std::filesystem::u8path(nom), std::ios::binary);
    if (!f)
        return false;
    std::ostringstream tampon;
    tampon << f.rdbuf();
    contenu += tampon.str();
    return true;
}

void Inclure(const TLignesParam& Params, std::string& Resultat, const std::string& Args)
{
    std::string sortie, modele;
    DecoupeArgs(Args, sortie, modele);
    const std::string dossier = modele.substr(0, DebutNomFichier(modele));
    for (const std::string& ligne : Params) {
        if (EstParametre(ligne))
            continue;
        std::string nom = ligne;
        // A bare name is read from the template's folder, without its quotes. A name holding a
        // separator is taken as written, quotes included.
        if (nom.find_first_of("/\\") == std::string::npos)
            nom = dossier + SansGuillemets(nom);
        LitFichierEntier(nom, Resultat);
    }
    // The "##" prefix is added only when some file added text.
    if (!Resultat.empty())
        Resultat.insert(0, "##");
}

std::string DateSuffixe(TDateMatch date)
{
    char texte[16];
    // Day and month take two digits and the year four, joined by 'x'. The no-date value gives
    // "00x00x0000".
    std::snprintf(texte, sizeof texte, "%02dx%02dx%04d", JourDateMatch(date), MoisDateMatch(date),
                  AnneeDateMatch(date));
    return texte;
}

void AjouteSuffixeNomFichier(const TLignesParam& Params, std::string& Resultat, const std::string& Args,
                             TSaison* Saison)
{
    std::string nom, modele;
    DecoupeArgs(Args, nom, modele);
    // Only a dot of the file name itself marks its extension.
    const size_t debut = DebutNomFichier(nom);
    // A dot before the last separator, as in "out.v2/page", is a folder's, and the name is left
    // alone.
    if (nom.rfind('.') == std::string::npos || nom.rfind('.') < debut)
        return;
    for (const std::string& ligne : Params) {
        if (EstParametre(ligne))
            continue;
        std::string suffixe;
        if (EstNom(Trim(ligne), "NumJournee")) {
            // A missing Journee parameter gives "_0".
            suffixe = "_" + LitParametre("Journee", Params, "0");
        } else if (EstNom(Trim(ligne), "DateJournee")) {
            // Without a championship the DateJournee word adds nothing.
            const TDonneesChampionnat* champ = ChampionnatParametre(Params, Saison);
            if (!champ)
                continue;
            suffixe = "_" + DateSuffixe(champ->GetDateJournee(LitParametreEntier("Journee", Params, 1)));
        } else {
            continue;
        }
        // Suffixes pile up in nom, while Resultat keeps the last one: "out/page.htm" with
        // Journee=3 gives "#*_3*out/page_3.htm".
        nom.insert(nom.rfind('.'), suffixe);
        Resultat = "#*" + suffixe + "*" + nom;
    }
}

} // namespace

bool TFootForm::MotDeLaPage(std::initializer_list<const char*> Mots, const std::string& Nom, const TLignesParam& Params,
                            std::string& Resultat, const std::string& Args, TSaison* Saison)
{
    // A word of the page's own clears the result and returns true for the caller to handle. Any
    // other goes to the base functions, and the return is false.
    for (const char* Mot : Mots)
        if (EstNom(Nom, Mot)) {
            Resultat.clear();
            return true;
        }
    ExecuteFonction(Nom, Params, Resultat, Args, Saison);
    return false;
}

void TFootForm::ExecuteFonction(const std::string& Nom, const TLignesParam& Params, std::string& Resultat,
                                const std::string& Args, TSaison* Saison)
{
    // An unknown name falls through to Ecrire, which writes only for "ecrire", so the result stays
    // empty.
    Resultat.clear();
    if (EstNom(Nom, "inclure"))
        Inclure(Params, Resultat, Args);
    else if (EstNom(Nom, "AddSuffixeNomFic"))
        AjouteSuffixeNomFichier(Params, Resultat, Args, Saison);
    else
        Ecrire(Nom, Params, Resultat, nullptr, Args, Saison);
}

void TFootForm::Ecrire(const std::string& Nom, const TLignesParam& Params, std::string& Resultat,
                       const TLignesParam* Liste, const std::string& /*Args*/, TSaison* Saison)
{
    if (!EstNom(Nom, "ecrire"))
        return;
    // Liste only replaces the words to write. Their values still come from Params.
    for (const std::string& ligne : Liste ? *Liste : Params) {
        if (EstParametre(ligne))
            continue;
        const std::string mot = Trim(ligne);
        if (EstNom(mot, "Division")) {
            // The name is added only when code DivisionEx (1 by default) maps to a championship
            // number of 1 or more.
            const int code = LitParametreEntier("DivisionEx", Params, 1);
            if (Saison && Saison->GetNumChampionnatId(code) >= 1)
                Resultat += Saison->GetNomChampDesc(code);
        } else if (EstNom(mot, "NumDivision")) {
            Resultat += LitParametre("DivisionEx", Params, "1");
        } else if (EstNom(mot, "CouleurFond")) {
            Resultat += LitParametre("CouleurFondEx", Params, "");
        } else {
            // Any other word writes the parameter of that name, or nothing when it is absent.
            Resultat += LitParametre(mot, Params, "");
        }
    }
}

// ------------------------------------------------------------ page commands

namespace {
std::map<int, TCommandePage>& CommandesPages()
{
    // A function-local static, built on first use, so registrations made during static
    // initialization elsewhere find it in place.
    static std::map<int, TCommandePage> commandes;
    return commandes;
}
} // namespace

void EnregistreCommandePage(int code, TCommandePage f)
{
    // An empty function removes the command rather than storing it.
    if (f)
        CommandesPages()[code] = std::move(f);
    else
        CommandesPages().erase(code);
}

const TCommandePage* CommandePage(int code)
{
    const auto it = CommandesPages().find(code);
    // The pointer stays valid through other registrations. Erasing this code ends it.
    return it == CommandesPages().end() ? nullptr : &it->second;
}

// ---------------------------------------------------------- TGestionFonction

void TGestionFonction::Ajoute(const std::string& Nom, TExecuteFonction Classe, uint8_t Code)
{
    // Duplicates are kept. Cherche returns the first entry of a name.
    FListe.push_back(TEntree{Nom, Classe, Code});
}

const TGestionFonction::TEntree* TGestionFonction::Get(int i) const
{
    return i >= 0 && i < Count() ? &FListe[static_cast<size_t>(i)] : nullptr;
}

const TGestionFonction::TEntree* TGestionFonction::Cherche(const std::string& Nom) const
{
    for (const auto& e : FListe)
        if (AnsiCompareText(e.Nom, Nom) == 0)
            return &e;
    return nullptr;
}

TGestionFonction& GestionFonction()
{
    // Built once, on first call, with the three base functions ExecuteFonction knows.
    static TGestionFonction gestion = [] {
        TGestionFonction g;
        g.Ajoute<TFootForm>("inclure", CodeFonction::Base);
        g.Ajoute<TFootForm>("ecrire", CodeFonction::Base);
        g.Ajoute<TFootForm>("AddSuffixeNomFic", CodeFonction::Base);
        return g;
    }();
    return gestion;
}

// ------------------------------------------------------------------- helpers

namespace {

// The first "name=value" line of that name; nullptr when none.
const std::string* LigneParametre(const std::string& Nom, const TLignesParam& Params)
{
    for (const std::string& ligne : Params) {
        const size_t egal = ligne.find('=');
        // Only the text before the first '=' is the name, so a value may itself hold '='.
        if (egal != std::string::npos && AnsiCompareText(std::string_view(ligne).substr(0, egal), Nom) == 0)
            return &ligne;
    }
    return nullptr;
}

std::string ValeurLigne(const std::string& ligne)
{
    // Called only on lines known to hold '='.
    return ligne.substr(ligne.find('=') + 1);
}

// Blanks outside quotes go; quoted runs keep theirs, without their quotes.
std::string NettoieElement(const std::string& element)
{
    // " \"a b\" c " gives "a bc". A quote never closed keeps the rest of the text.
    std::string resultat;
    char guillemet = 0;
    for (const char c : element) {
        if (guillemet != 0) {
            if (c == guillemet)
                guillemet = 0;
            else
                resultat += c;
        } else if (c == '\'' || c == '"') {
            guillemet = c;
        } else if (c != ' ' && c != '\t') {
            resultat += c;
        }
    }
    return resultat;
}

} // namespace

void LitParametre(const std::string& Nom, const TLignesParam& Params, std::string& Valeur, const std::string& Defaut)
{
    const std::string* ligne = LigneParametre(Nom, Params);
    // The default is only for a missing line: "Name=" gives an empty value.
    Valeur = ligne ? ValeurLigne(*ligne) : Defaut;
}

std::string LitParametre(const std::string& Nom, const TLignesParam& Params, const std::string& Defaut)
{
    std::string valeur;
    LitParametre(Nom, Params, valeur, Defaut);
    return valeur;
}

int LitParametreEntier(const std::string& Nom, const TLignesParam& Params, int Defaut)
{
    const std::string* ligne = LigneParametre(Nom, Params);
    // A value that is not a number also gives the default.
    return ligne ? StrToIntDef(ValeurLigne(*ligne), Defaut) : Defaut;
}

void LitParametreListe(const std::string& Nom, const TLignesParam& Params, TArrayResult& Liste,
                       const std::string& Defaut)
{
    Liste.clear();
    const std::string* ligne = LigneParametre(Nom, Params);
    if (!ligne) {
        Liste.push_back(Defaut);
        return;
    }
    const std::string valeur = ValeurLigne(*ligne);
    // A value not starting with '[' is a one-element list, even when empty.
    if (valeur.empty() || valeur.front() != '[') {
        Liste.push_back(valeur);
        return;
    }
    std::string reste = valeur.substr(1);
    while (!Trim(reste).empty()) {
        // Split at every ',' or ']', quoted or not: "[a, 'b c', d]" gives a, "b c" and d, but
        // "['x,y']" gives "x" and "y".
        const size_t sep = reste.find_first_of(",]");
        const std::string element = Trim(reste.substr(0, sep));
        reste = sep == std::string::npos ? std::string() : reste.substr(sep + 1);
        Liste.push_back(NettoieElement(element));
    }
}

TDonneesChampionnat* ChampionnatParametre(const TLignesParam& Params, TSaison* Saison)
{
    if (!Saison)
        return nullptr;
    // No Division parameter means the current championship. A non-numeric one means id 1.
    const std::string division = LitParametre("Division", Params, "");
    if (division.empty())
        return Saison->GetChampCourant();
    return Saison->GetChampionnatId(StrToIntDef(division, 1));
}

TGardeChampionnat::TGardeChampionnat(const TLignesParam& Params, TSaison* Saison) : Saison_(Saison)
{
    if (Saison_ == nullptr)
        return;
    // The current number is saved even when nothing is switched, so the destructor's restore is
    // always right. An unknown id leaves the current championship as it was.
    Precedent_ = Saison_->GetNumChampCourant();
    const std::string Division = Trim(LitParametre("Division", Params, ""));
    if (Division.empty())
        return;
    const int Numero = Saison_->GetNumChampionnatId(StrToIntDef(Division, 1));
    if (Numero >= 1)
        Saison_->SetNumChampCourant(Numero);
}

TGardeChampionnat::~TGardeChampionnat()
{
    if (Saison_ != nullptr)
        Saison_->SetNumChampCourant(Precedent_);
}

TDonneesChampionnat* TGardeChampionnat::Get() const
{
    return Saison_ != nullptr ? Saison_->GetChampCourant() : nullptr;
}

std::vector<std::string> CouleursTableParam(const TLignesParam& Params)
{
    // Title, two alternating line colours, then title and line text colours, with defaults when
    // absent.
    return {LitParametre("CouleurTitre", Params, "#000080"), LitParametre("CouleurLigne1", Params, "#C0C0C0"),
            LitParametre("CouleurLigne2", Params, "#FFFFFF"), LitParametre("FonteTitre", Params, "#F0E020"),
            LitParametre("FonteLigne", Params, "#000000")};
}

namespace {
template <class F> F& Fiche()
{
    // One registration per card type, empty until an Enregistre call fills it.
    static F fiche;
    return fiche;
}

// The card may run another modal form that registers again: the registration
// is copied so that it stays alive while it runs.
template <class F, class... A> bool OuvreFiche(bool* change, A&&... args)
{
    // change is reset first, so it reads false when no card is registered or none opens.
    if (change)
        *change = false;
    const F fiche = Fiche<F>();
    return fiche && fiche(std::forward<A>(args)..., change);
}
} // namespace

void EnregistreFicheJoueur(TFicheJoueur fiche)
{
    Fiche<TFicheJoueur>() = std::move(fiche);
}

void EnregistreFicheArbitre(TFicheArbitre fiche)
{
    Fiche<TFicheArbitre>() = std::move(fiche);
}

void EnregistreFicheStade(TFicheStade fiche)
{
    Fiche<TFicheStade>() = std::move(fiche);
}

void EnregistreFicheEntraineur(TFicheEntraineur fiche)
{
    Fiche<TFicheEntraineur>() = std::move(fiche);
}

int OuvreFicheJoueur(TSaison& saison, int numChampionnat, int id, int mode, bool* change, int posteDefaut)
{
    TJoueur* joueur = id != 0 ? saison.Joueurs().ChercheId(id) : nullptr;
    // An id given but not found opens nothing and returns 0.
    if (id != 0 && !joueur) {
        if (change)
            *change = false;
        return 0;
    }
    // Positions 0..14 are stored as 1..15 in the mode's bits at DecalagePosteDefaut, 0 meaning
    // none. Position 3 adds 4 shifted.
    const int poste = posteDefaut >= 0 && posteDefaut < 15 ? posteDefaut + 1 : 0;
    // What the card hands back is alive; what it was given may be gone.
    if (!OuvreFiche<TFicheJoueur>(change, saison, numChampionnat, joueur, mode | (poste << DecalagePosteDefaut)))
        return 0;
    return joueur ? joueur->Numero : 0;
}

bool OuvreFicheArbitre(TSaison& saison, int numChampionnat, TPersonnelStat*& arbitre, bool* change)
{
    return OuvreFiche<TFicheArbitre>(change, saison, numChampionnat, arbitre);
}

bool OuvreFicheStade(TSaison& saison, TStade*& stade, bool* change)
{
    return OuvreFiche<TFicheStade>(change, saison, stade);
}

bool OuvreFicheEntraineur(TSaison& saison, TEntraineur*& entraineur, bool* change)
{
    return OuvreFiche<TFicheEntraineur>(change, saison, entraineur);
}

int AfficheFicheJoueur(int Id, TSaison& Saison, bool* Change)
{
    // Only an existing positive id opens the card. The mode joins a fixed value with the low 16
    // bits of the player's team.
    const TJoueur* joueur = Id > 0 ? Saison.Joueurs().ChercheId(Id) : nullptr;
    if (!joueur) {
        if (Change)
            *Change = false;
        return 0;
    }
    return OuvreFicheJoueur(Saison, Saison.GetNumChampCourant(), Id, 0x30000 + (joueur->GetEquipe() & 0xFFFF), Change);
}

namespace {
std::string& DossierAide()
{
    // Empty until SetDossierAideFiches is called.
    static std::string dossier;
    return dossier;
}
} // namespace

const std::string& DossierAideFiches()
{
    return DossierAide();
}

void SetDossierAideFiches(const std::string& dossier)
{
    DossierAide() = dossier;
}

namespace {

// Keeps an embedded page over the whole of its panel as the panel is resized.
// A child of the page, so it goes with it; a filter, not a layout, so a page
// never imposes its own minimum size on the main window.
class TSuiviPanneau : public QObject {
public:
    // A child of the page, so it is deleted with it. The panel is held through a QPointer, so the
    // destructor skips a panel already gone.
    TSuiviPanneau(QWidget* fiche, QWidget* panneau) : QObject(fiche), FFiche(fiche), FPanneau(panneau)
    {
        setObjectName(Nom);
        panneau->installEventFilter(this);
    }
    ~TSuiviPanneau() override
    {
        if (FPanneau)
            FPanneau->removeEventFilter(this);
    }

    static constexpr const char* Nom = "SuiviPanneau";
    QWidget* Panneau() const { return FPanneau; }

protected:
    bool eventFilter(QObject* objet, QEvent* event) override
    {
        // Acts only while the page still sits on this panel. Returning false lets the panel handle
        // its resize as usual.
        if (objet == FPanneau && event->type() == QEvent::Resize && FFiche->parentWidget() == FPanneau)
            FFiche->setGeometry(FPanneau->contentsRect());
        return false;
    }

private:
    QWidget* FFiche;
    QPointer<QWidget> FPanneau;
};

} // namespace

void IncrusteFiche(QWidget* Fiche, QWidget* Parent)
{
    if (!Fiche || !Parent)
        return;
    // Also turns a page shown as its own window into a child of the panel.
    if (Fiche->parentWidget() != Parent || Fiche->isWindow())
        Fiche->setParent(Parent, Qt::Widget);
    auto* suivi = Fiche->findChild<TSuiviPanneau*>(TSuiviPanneau::Nom, Qt::FindDirectChildrenOnly);
    // A filter kept from an earlier panel is deleted, which removes it from that panel, and a new
    // one is made for this one.
    if (suivi && suivi->Panneau() != Parent) {
        delete suivi;
        suivi = nullptr;
    }
    if (!suivi)
        new TSuiviPanneau(Fiche, Parent);
    // Sized at once: the filter acts only on the panel's next resize.
    Fiche->setGeometry(Parent->contentsRect());
    Fiche->show();
}

void MontreDepuisLeDebut(QAbstractScrollArea& Zone)
{
    // Both bars go to their minimum, showing the top left of the area.
    for (QScrollBar* Barre : {Zone.horizontalScrollBar(), Zone.verticalScrollBar()})
        Barre->setValue(Barre->minimum());
}

// ----------------------------------------------------------- Tf_ChoixEquipe

namespace {
constexpr int TexteValider = 29;
constexpr int TexteAucuneEquipe = 3291;
// Box width, column step and row step in pixels. The step leaves 10 pixels between columns.
constexpr int LargeurCase = 145;
constexpr int PasColonne = 155;
constexpr int PasLigne = 20;
} // namespace

Tf_ChoixEquipe::Tf_ChoixEquipe(QWidget* parent) : TDialogue(parent)
{
    setModal(true);
    Fond = new TFondCopie(this);
    // Without a Dessin the background and button keep no model.
    if (Dessin() != nullptr)
        Fond->SetModele(Dessin()->FondToutBleu);
    // The boxes and the button lie on the background, not beside it.
    BoutonValider = new TBoutonCopie(Fond);
    if (Dessin() != nullptr)
        BoutonValider->SetModele(Dessin()->BoutonOrange);
}

void Tf_ChoixEquipe::Prepare(TSaison& Saison, const std::string& Titre, int Exclue, int Equipe)
{
    const TDonneesChampionnat* champ = Saison.GetChampCourant();
    const int n = champ ? champ->GetNbEquipe() : 0;
    setWindowTitle(QString::fromStdString(Titre));

    // Exclue counts teams from 1 and Equipe from 0. A default landing on the excluded team moves
    // to team 1, or to team 0 when team 1 is the one excluded.
    if (Equipe + 1 == Exclue)
        Equipe = Exclue == 1 ? 1 : 0;
    // Earlier boxes are deleted, so Prepare may be called again on the same dialog.
    for (TCarreCoche* c : Cases)
        delete c;
    Cases.clear();
    std::vector<std::string> noms;
    for (int i = 0; i < n; ++i)
        noms.push_back(Saison.GetNomEquipeChamp(i));
    for (int i = 0; i < n; ++i) {
        auto* c = new TCarreCoche(Fond);
        QPalette palette = c->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        c->setPalette(palette);
        c->SetGroupe(0);
        c->SetCaption(noms[i]);
        c->SetChecked(i == Equipe);
        c->setEnabled(i + 1 != Exclue);
        Cases.push_back(c);
    }
    // Three columns as wide as the longest name asks (the box takes 25 pixels
    // before it), never narrower than 145; the dialog widens with them.
    const int largeurCase = Cases.empty() ? LargeurCase : std::max(LargeurCase, LargeurTextes(*Cases[0], noms) + 27);
    const int pas = largeurCase + PasColonne - LargeurCase;
    const int largeur = std::max(480, 3 * pas + 2 * 10 - (PasColonne - LargeurCase));
    for (int i = 0; i < n; ++i) {
        // Filled row by row: box 4 goes in column 1, row 1, at x = step + 10 and y = 25.
        Cases[i]->setGeometry(i % 3 * pas + 10, i / 3 * PasLigne + 5, largeurCase, 17);
        Cases[i]->show();
    }
    QFont gras = BoutonValider->font();
    gras.setBold(true);
    BoutonValider->setFont(gras);
    BoutonValider->SetCaption(Traduit(TexteValider));
    BoutonValider->SetDecalY(-3);
    BoutonValider->SetCouleur(0);
    BoutonValider->SetCouleurOver(0xFF8000);
    // Validated with no box ticked, the dialog stays: the caller would show
    // an empty page for want of a team.
    BoutonValider->OnClick = [this] {
        // Needs a ticked box. Otherwise a message shows and the dialog stays open.
        if (EquipeChoisie() >= 0)
            SetModalResult(ResultatModal::Ok);
        else
            MessageUtil(Traduit(TexteAucuneEquipe), BoutonsMessage::Ok);
    };
    BoutonValider->SetDefault(true);
    // The button whole, its picture's two rims included: the dialog grows to
    // hold it with a margin under it.
    const QSize bouton = BoutonValider->sizeHint();
    const int largeurBouton = std::max(80, bouton.width());
    // Seven teams give (6 / 3) * 20 + 30 = 70. No team gives 30, since -1 / 3 is 0 in C++.
    const int hautBouton = (n - 1) / 3 * PasLigne + 30;
    const int hauteur = std::max((n - 1) / 3 * PasLigne + 60, hautBouton + bouton.height() + 5);
    setFixedSize(largeur, hauteur);
    Fond->setGeometry(0, 0, largeur, hauteur);
    // Centred, then moved 4 pixels left.
    BoutonValider->setGeometry((largeur - largeurBouton) / 2 - 4, hautBouton, largeurBouton, bouton.height());
    BoutonValider->raise();
}

int Tf_ChoixEquipe::EquipeChoisie() const
{
    for (size_t i = 0; i < Cases.size(); ++i)
        if (Cases[i]->Checked())
            return static_cast<int>(i);
    // The first ticked box wins. -1 means none.
    return -1;
}

bool Tf_ChoixEquipe::Choisir(TSaison* Saison, const std::string& Titre, int Exclue, int& Equipe, QWidget* parent)
{
    // Equipe changes only on success. A missing season or championship, a cancel or no ticked box
    // returns false. Without a parent the active window is used.
    if (!Saison || !Saison->GetChampCourant())
        return false;
    Tf_ChoixEquipe dialogue(parent ? parent : QApplication::activeWindow());
    dialogue.Prepare(*Saison, Titre, Exclue, Equipe);
    if (Dialogues().ExecuteModal(dialogue) != ResultatModal::Ok)
        return false;
    const int choisie = dialogue.EquipeChoisie();
    if (choisie < 0)
        return false;
    Equipe = choisie;
    return true;
}
