/*
 * A dialog that sets up a play-off division: its role, cup or championship, group count, how
 * points restart, and one distribution field per source. All state lives in FParametre. Nouveau
 * builds it from candidates and Edite builds it from existing data, and NbEquipesSource must be
 * set before either because it is copied then. LitControles must run before Verifie, Valide or
 * ChoisitRole so they see the fields. AfficheLignes rebuilds the rows and resizes the dialog.
 * While FChargement is set, typing in a row does not update FParametre.
 */
#include "pages/options/w_Barrage.h"

#include "controls/BoutonCoche.h"
#include "controls/Dessin.h"
#include "controls/ImageFond.h"
#include "pagebase/w_blasons.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// Ids of translated texts, each shown with a built-in default.
enum : int {
    TexteChampionnat = 8,
    TexteValider = 29,
    TexteAnnuler = 125,
    TexteCoupe = 266,
    TexteVerification = 741,
    TexteRole = 888,
    TextePromotion = 889,
    TexteRelegation = 890,
    TexteElimination = 891,
    TexteRepartition = 892,
    TexteGroupes = 893,
    TexteFenetre = 894,
};

constexpr int Largeur = 490;
// Room for the longest count a row shows: a place its source does not have.
constexpr int LargeurCompte = 260;

QString Qs(const std::string& texte)
{
    return QString::fromStdString(texte);
}

QLabel* Etiquette(QWidget* parent, int id, const char* defaut, int x, int y)
{
    // Ids of 0 or less use the default text directly.
    auto* label = new QLabel(Qs(id > 0 ? TexteOuDefaut(id, defaut) : std::string(defaut)), parent);
    StyleTexteJaune(label);
    label->move(x, y);
    label->adjustSize();
    return label;
}

TRondCoche* Rond(QWidget* parent, int id, const char* defaut, int groupe, int x, int y)
{
    auto* r = new TRondCoche(parent);
    r->SetGroupe(groupe);
    r->SetCaption(id > 0 ? TexteOuDefaut(id, defaut) : std::string(defaut));
    r->setGeometry(x, y, 150, 17);
    r->SetAutoSize(true);
    TexteClair(r);
    return r;
}

} // namespace

Tf_Barrage::Tf_Barrage(QWidget* parent) : TDialogue(parent)
{
    setWindowTitle(Qs(TexteOuDefaut(TexteFenetre, "Parametre de la division Barrage")));
    Fond = new TFondCopie(this);
    if (Dessin())
        Fond->SetModele(Dessin()->FondToutBleu);

    Label1 = Etiquette(this, TexteRole, "Rôle de la division", 8, 10);
    rc_Promotion = Rond(this, TextePromotion, "Division Promotion", 0, 170, 10);
    rc_Relegation = Rond(this, TexteRelegation, "Division Relégation", 0, 320, 10);
    rc_Promotion->SetChecked(true);

    Label3 = Etiquette(this, TexteElimination, "Type d'elimination", 8, 36);
    rc_Coupe = Rond(this, TexteCoupe, "Coupe", 1, 170, 36);
    rc_Championnat = Rond(this, TexteChampionnat, "Championnat", 1, 320, 36);
    rc_Coupe->SetChecked(true);

    Label4 = Etiquette(this, TexteGroupes, "Groupe(s)", 8, 62);
    e_nGroupe = new QSpinBox(this);
    e_nGroupe->setRange(1, 99);
    e_nGroupe->setValue(1);
    e_nGroupe->setGeometry(170, 59, 52, 22);

    Label5 = Etiquette(this, 0, "Redémarrer le championnat", 240, 62);
    rc_AucunPoint = Rond(this, 0, "avec aucun point", 2, 8, 88);
    rc_MoitiePoint = Rond(this, 0, "avec la moitié des points", 2, 148, 88);
    rc_ToutPoint = Rond(this, 0, "avec tous les points", 2, 330, 88);
    rc_AucunPoint->SetChecked(true);

    Label2 = Etiquette(this, TexteRepartition, "Répartition des équipes", 150, 118);
    Label2->hide(); // shown over the rows once they are built

    b_Verification = CreeBouton(this, TexteVerification, "Vérification");
    b_Valider = CreeBouton(this, TexteValider, "Valider");
    b_Valider->SetDefault(true);
    b_Annuler = CreeBouton(this, TexteAnnuler, "Annuler");
    b_Annuler->SetModalResult(ResultatModal::Annuler);
    b_Annuler->SetCancel(true);
    for (TBoutonCopie* b : {b_Verification, b_Valider, b_Annuler})
        b->setFixedWidth(140);

    rc_Promotion->OnClick = [this] { rc_PromotionClick(); };
    rc_Relegation->OnClick = [this] { rc_PromotionClick(); };
    rc_Coupe->OnClick = [this] { rc_CoupeClick(); };
    rc_Championnat->OnClick = [this] { rc_CoupeClick(); };
    b_Verification->OnClick = [this] { b_VerificationClick(); };
    b_Valider->OnClick = [this] { b_ValiderClick(); };

    // An empty setup lets the dialog lay out before Nouveau or Edite.
    FParametre = std::make_unique<TParametreBarrage>(std::vector<TCandidatBarrage>{});
    MajType();
    AfficheLignes();
}

Tf_Barrage::~Tf_Barrage() = default;

void Tf_Barrage::Nouveau(std::vector<TCandidatBarrage> candidats)
{
    // The role goes back to Promotion and can be chosen again. The other radios keep their state.
    FParametre = std::make_unique<TParametreBarrage>(std::move(candidats));
    FParametre->NbEquipesSource = NbEquipesSource;
    rc_Promotion->SetChecked(true);
    rc_Promotion->setEnabled(true);
    rc_Relegation->setEnabled(true);
    AfficheLignes();
}

void Tf_Barrage::Edite(TDonneesBarrage& barrage, const std::function<std::string(int)>& nomSource)
{
    // The rows are rebuilt under FChargement, and the counts are refreshed once at the end.
    FChargement = true;
    FParametre = std::make_unique<TParametreBarrage>(barrage, nomSource);
    FParametre->NbEquipesSource = NbEquipesSource;
    // Verifie runs on the loaded data before the controls show it.
    FParametre->Verifie();
    // An existing division keeps its role.
    rc_Promotion->setEnabled(false);
    rc_Relegation->setEnabled(false);
    const TParametreBarrage& p = *FParametre;
    (p.Redemarrage == TParametreBarrage::MoitiePoint ? rc_MoitiePoint
     : p.Redemarrage == TParametreBarrage::ToutPoint ? rc_ToutPoint
                                                     : rc_AucunPoint)
        ->SetChecked(true);
    (p.Coupe ? rc_Coupe : rc_Championnat)->SetChecked(true);
    e_nGroupe->setValue(p.NbGroupe);
    MajType();
    AfficheLignes();
    FChargement = false;
    MajComptes();
}

bool Tf_Barrage::Promotion() const
{
    return rc_Promotion->Checked();
}

void Tf_Barrage::AfficheLignes()
{
    // The rows are deleted and rebuilt. Each edit's handler dies with its edit.
    for (auto* w : Noms)
        delete w;
    for (auto* w : Repartitions)
        delete w;
    for (auto* w : Comptes)
        delete w;
    Noms.clear();
    Repartitions.clear();
    Comptes.clear();
    const auto& lignes = FParametre->Lignes();
    const bool ancien = FChargement;
    FChargement = true;
    // The names whole, the group of a play-off in groups at their end: the
    // boxes and counts start after the longest.
    int largeurNoms = 124;
    for (int i = 0; i < static_cast<int>(lignes.size()); ++i) {
        auto* nom = new QLabel(Qs(lignes[i].Nom), this);
        nom->setStyleSheet("QLabel { color: white; font-weight: bold; background: transparent; }");
        largeurNoms = std::max(largeurNoms, nom->sizeHint().width());
        Noms.push_back(nom);
    }
    // For example, a longest name of 150 px gives left 176 and width max(490, 176 + 140 + 260 + 8)
    // = 584.
    const int gauche = 26 + largeurNoms;
    const int largeur = std::max(Largeur, gauche + 140 + LargeurCompte + 8);
    for (int i = 0; i < static_cast<int>(lignes.size()); ++i) {
        QLabel* nom = Noms[i];
        // Rows sit 26 px apart from y 140. Each edit is 4 px higher and 22 px tall.
        nom->setGeometry(24, 140 + 26 * i, largeurNoms, 18);
        auto* edit = new QLineEdit(Qs(lignes[i].Repartition), this);
        edit->setGeometry(gauche, 136 + 26 * i, 120, 22);
        edit->setProperty("Tag", lignes[i].Tag);
        auto* compte = new QLabel(Qs(lignes[i].Compte), this);
        StyleTexteJaune(compte);
        // The count runs to 8 px before the right edge.
        compte->setGeometry(gauche + 140, 140 + 26 * i, largeur - gauche - 148, 18);
        // Typing updates that row in FParametre and its count, except while loading.
        connect(edit, &QLineEdit::textChanged, this, [this, i](const QString& texte) {
            if (FChargement)
                return;
            FParametre->ChangeRepartition(i, texte.toStdString());
            Comptes[i]->setText(Qs(FParametre->Lignes()[i].Compte));
        });
        // Widgets made after the dialog is shown must be shown by hand.
        for (QWidget* w : std::initializer_list<QWidget*>{nom, edit, compte})
            w->show();
        Repartitions.push_back(edit);
        Comptes.push_back(compte);
    }
    FChargement = ancien;
    const int hauteur = FParametre->Hauteur();
    Label2->setVisible(!lignes.empty());
    Label2->move(gauche, 114);
    // The buttons sit 40 px above the bottom. At width 584, Valider is at 288 and Annuler at 436.
    const int bas = hauteur - 40;
    b_Verification->move(8, bas);
    b_Valider->move(largeur - 2 * 148, bas);
    b_Annuler->move(largeur - 148, bas);
    setFixedSize(largeur, hauteur);
    Fond->setGeometry(0, 0, largeur, hauteur);
    // The background goes behind every other widget.
    Fond->lower();
}

void Tf_Barrage::MajComptes()
{
    // The loop is bounded by both sizes in case the rows and the counts differ.
    for (size_t i = 0; i < Comptes.size() && i < FParametre->Lignes().size(); ++i)
        Comptes[i]->setText(Qs(FParametre->Lignes()[i].Compte));
}

void Tf_Barrage::MajType()
{
    const bool championnat = rc_Championnat->Checked();
    // The group count and the point restart apply only to a championship.
    for (QWidget* w : std::initializer_list<QWidget*>{e_nGroupe, rc_AucunPoint, rc_MoitiePoint, rc_ToutPoint})
        w->setEnabled(championnat);
}

void Tf_Barrage::LitControles()
{
    TParametreBarrage& p = *FParametre;
    p.Coupe = rc_Coupe->Checked();
    p.NbGroupe = e_nGroupe->value();
    p.Redemarrage = rc_MoitiePoint->Checked() ? TParametreBarrage::MoitiePoint
                    : rc_ToutPoint->Checked() ? TParametreBarrage::ToutPoint
                                              : TParametreBarrage::AucunPoint;
    // Every distribution field is read again, whether or not it changed.
    for (size_t i = 0; i < Repartitions.size(); ++i)
        p.ChangeRepartition(static_cast<int>(i), Repartitions[i]->text().toStdString());
}

void Tf_Barrage::rc_PromotionClick()
{
    // An edited division ignores the role switch.
    if (FParametre->Edition())
        return;
    // The fields are read before the role changes, then the rows are rebuilt for the new role.
    LitControles();
    FParametre->ChoisitRole(rc_Promotion->Checked());
    AfficheLignes();
}

void Tf_Barrage::rc_CoupeClick()
{
    MajType();
}

void Tf_Barrage::b_VerificationClick()
{
    LitControles();
    FParametre->Verifie();
    MajComptes();
}

void Tf_Barrage::b_ValiderClick()
{
    LitControles();
    // The counts are refreshed even when the setup is invalid. The dialog closes with Ok only when
    // it is valid.
    const bool valide = FParametre->Valide();
    MajComptes();
    if (valide)
        SetModalResult(ResultatModal::Ok);
}
