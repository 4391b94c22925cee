/*
 * The modal coach card and its registration. FormShow fills the fields on first show from Saison
 * and Entraineur, where a null Entraineur means a new coach. An event filter limits the age field
 * to digits, Backspace and the unknown mark 'I'. b_ValiderClick checks the age and writes only the
 * fields that differ, setting Change. When anything changed, it files the coach again in the
 * season's coach registry, where a duplicate name merges, then applies the resulting renumbering
 * to the season and sets Tag to 1. ExecuteFicheEntraineur wraps the card for ExecuteFiche, which
 * reads the Entraineur member back.
 */
#include "pages/fiches/w_FicheEntraineur.h"

#include "base/ServiceMessage.h"
#include "base/Texte.h"
#include "base/oTraducteur.h"
#include "controls/ComboBox.h"
#include "controls/ImageFond.h"
#include "model/AnneeSaisie.h"
#include "model/Personnels.h"
#include "model/SaisonFoot.h"
#include "model/TexteSaisi.h"
#include "pagebase/DefType.h"
#include "pages/fiches/w_FicheArbitre.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr int TexteClubPrecedent = 789; // the former club, as the player card names it

QString Q(const std::string& texte)
{
    return QString::fromStdString(texte);
}

// The label sits 2 pixels lower than a field at the same y, so its text lines up with the
// 22-pixel-high box.
QLabel* Etiquette(QWidget* parent, int y)
{
    auto* l = new QLabel(parent);
    l->setGeometry(10, y + 2, 120, 20);
    return l;
}

TComboBox98* Combo(QWidget* parent, int y)
{
    auto* c = new TComboBox98(parent);
    c->setEditable(true);
    c->setGeometry(135, y, 220, 22);
    return c;
}

} // namespace

// Returns true when the edit should type the key itself. Digits and Backspace pass; 'I' or 'i'
// replaces the text with the unknown text Traduit(84) and is eaten; any other key is eaten. When
// the text is still Traduit(84), it is cleared first, so typing 4 over it leaves just "4".
bool e_AgeKeyPress(std::string& texte, char32_t touche)
{
    const bool inconnu = touche == U'I' || touche == U'i';
    if (touche != U'\b' && !(touche >= U'0' && touche <= U'9') && !inconnu)
        return false;
    if (texte == Traduit(84))
        texte.clear();
    if (inconnu) {
        texte = Traduit(84);
        return false;
    }
    return true;
}

Tf_FicheEntraineur::Tf_FicheEntraineur(QWidget* parent) : TDialogue(parent)
{
    setModal(true);
    Label1 = Etiquette(this, 10);
    e_Nom = new QLineEdit(this);
    e_Nom->setGeometry(135, 10, 220, 22);
    Label2 = Etiquette(this, 38);
    e_Prenom = new QLineEdit(this);
    e_Prenom->setGeometry(135, 38, 220, 22);
    Label11 = Etiquette(this, 66);
    cb_Pays = Combo(this, 66);
    Label4 = Etiquette(this, 94);
    e_Age = new QLineEdit(this);
    e_Age->setGeometry(135, 94, 100, 22);
    e_Age->installEventFilter(this);
    Label3 = Etiquette(this, 122);
    cb_ClubPrec = Combo(this, 122);

    b_Valider = new TBoutonCopie(this);
    b_Valider->SetCaption(Traduit(29));
    b_Valider->SetDefault(true);
    b_Valider->setGeometry(145, 160, 100, 28);
    b_Annuler = new TBoutonCopie(this);
    b_Annuler->SetCaption(Traduit(125));
    b_Annuler->SetCancel(true);
    // The Cancel button closes the card on its own; OK runs b_ValiderClick, which sets the result
    // only when the values are accepted.
    b_Annuler->SetModalResult(ResultatModal::Annuler);
    b_Annuler->setGeometry(255, 160, 100, 28);

    Label1->setText(Q(Traduit(71)));
    Label2->setText(Q(Traduit(72)));
    Label11->setText(Q(Traduit(304)));
    Label3->setText(Q(Traduit(TexteClubPrecedent)));
    Label4->setText(Q(Traduit(73)));
    b_Valider->OnClick = [this] { b_ValiderClick(); };
    setFixedSize(365, 198);
}

void Tf_FicheEntraineur::showEvent(QShowEvent* event)
{
    // Filling happens only on the first show, so showing the card again does not wipe what the
    // user typed.
    if (!FMontre) {
        FMontre = true;
        FormShow();
    }
    TDialogue::showEvent(event);
}

bool Tf_FicheEntraineur::eventFilter(QObject* objet, QEvent* event)
{
    if (objet == e_Age && event->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(event);
        // These editing keys go straight to the field, before the helper is asked.
        if (touche->key() == Qt::Key_Backspace || touche->key() == Qt::Key_Delete)
            return false;
        const QString texte = touche->text();
        // Keys without a character (arrows, Tab, Return) keep their own work.
        if (texte.isEmpty() || texte.at(0) < QChar(' '))
            return false;
        std::string contenu = e_Age->text().toStdString();
        const std::string avant = contenu;
        const bool passe = e_AgeKeyPress(contenu, texte.toUcs4().value(0));
        // The field is rewritten only when the helper changed the text, so an ordinary digit
        // leaves the cursor and selection to the edit.
        if (contenu != avant)
            e_Age->setText(Q(contenu));
        // The filter's true eats the key, so it is the opposite of the helper's "let it through".
        return !passe;
    }
    return TDialogue::eventFilter(objet, event);
}

void Tf_FicheEntraineur::FormShow()
{
    if (Saison == nullptr)
        return;
    cb_ClubPrec->clear();
    // Each former club's item data is its index, so a combo index equals a club index.
    for (int i = 0; i < Saison->NbClubPrec(); ++i)
        cb_ClubPrec->addItem(Q(Saison->GetClubPrec(i)), i);
    // 65535 is the country code passed when the card creates a new coach.
    RemplitComboPays(*cb_Pays, Saison->Pays(), Entraineur ? Entraineur->CodePays : 65535);
    if (Entraineur == nullptr) {
        setWindowTitle(Q(Traduit(345)));
        e_Nom->clear();
        e_Prenom->clear();
        e_Age->setText(Q(Traduit(84)));
        cb_ClubPrec->setCurrentIndex(-1);
        cb_ClubPrec->setEditText(QString());
        return;
    }
    setWindowTitle(
        Q(TraduitFmt(83, {Entraineur->Prenom, Entraineur->Nom, Saison->GetNomEquipe(Entraineur->ClubActuel)})));
    e_Nom->setText(Q(Entraineur->Nom));
    e_Prenom->setText(Q(Entraineur->Prenom));
    e_Age->setText(Q(TexteAnnee(Entraineur->Age, Traduit(84))));
    // A club index outside the list, such as 65535, shows an empty box rather than some other
    // club.
    const int club = Entraineur->ClubPrec < Saison->NbClubPrec() ? Entraineur->ClubPrec : -1;
    cb_ClubPrec->setCurrentIndex(club);
    if (club < 0)
        cb_ClubPrec->setEditText(QString());
}

void Tf_FicheEntraineur::b_ValiderClick()
{
    if (Saison == nullptr)
        return;
    // A new coach needs a surname: a nameless one would head the sorted registry.
    if (Entraineur == nullptr && Trim(e_Nom->text().toStdString()).empty()) {
        SetModalResult(ResultatModal::Ok);
        return;
    }
    const int age = LitAnnee(e_Age->text().toStdString());
    // LitAnnee below 0 is a refused age; the message is shown and the card stays open.
    if (age < 0) {
        MessageUtil(RefusAnnee(e_Age->text().toStdString(), false), BoutonsMessage::Ok);
        return;
    }
    std::unique_ptr<TPersonnel> nouveau;
    TEntraineur* entraineur = Entraineur;
    if (entraineur == nullptr) {
        auto cree = std::make_unique<TEntraineur>();
        entraineur = cree.get();
        nouveau = std::move(cree);
    }
    // Change is set only when the stored value really differs.
    auto ecrit = [this](auto& champ, auto valeur) {
        if (champ != valeur) {
            champ = valeur;
            Change = true;
        }
    };
    // A surname left blank keeps the former one: a coach without one is
    // dropped when the season is read again.
    if (const std::string nom = TexteRelu(e_Nom->text().toStdString()); !nom.empty())
        Change |= StockeTexte(entraineur->Nom, nom);
    Change |= StockeTexte(entraineur->Prenom, e_Prenom->text().toStdString());
    ecrit(entraineur->CodePays, CodePaysCombo(*cb_Pays, Saison->Pays()));
    ecrit(entraineur->Age, static_cast<uint8_t>(age));
    const std::string club = Trim(cb_ClubPrec->currentText().toStdString());
    // Only a real difference counts: an unchanged name is not looked up, so
    // it is not added to the list either.
    if (club != (entraineur->ClubPrec < Saison->NbClubPrec() ? Saison->GetClubPrec(entraineur->ClubPrec) : ""))
        ecrit(entraineur->ClubPrec, static_cast<uint16_t>(Saison->ChercheClubPrec(club, true)));
    if (Change) {
        TPersonnels& registre = Saison->Entraineurs();
        // An existing coach is taken out of the registry, which hands back ownership, so Ajoute
        // can file him again at his sorted place.
        if (nouveau == nullptr)
            nouveau = registre.Retire(entraineur);
        // A coach renamed after another one merges into him: the clubs that
        // had him then point at the one kept.
        TListeRenumerotation renum;
        // renum collects the indices the insertion moved. AppliqueRenumEntraineurs carries them to
        // the season's other references; Tag 1 marks the season as changed.
        Entraineur = dynamic_cast<TEntraineur*>(registre.Get(registre.Ajoute(std::move(nouveau), &renum)));
        Saison->AppliqueRenumEntraineurs(renum);
        Tag = 1;
    }
    SetModalResult(ResultatModal::Ok);
}

namespace {
bool ExecuteFicheEntraineur(TSaison& saison, TEntraineur*& entraineur, bool* change, QWidget* parent = nullptr)
{
    // The card is parented to the caller's top-level window, or to none.
    Tf_FicheEntraineur fiche(parent ? parent->window() : nullptr);
    fiche.Saison = &saison;
    fiche.Entraineur = entraineur;
    return ExecuteFiche(fiche, &Tf_FicheEntraineur::Entraineur, entraineur, change);
}
} // namespace

bool AfficheFicheEntraineur(TSaison& saison, TEntraineur*& entraineur, QWidget* parent)
{
    // Unlike ExecuteFicheEntraineur, this returns whether the season changed, not whether the user
    // pressed OK.
    bool change = false;
    ExecuteFicheEntraineur(saison, entraineur, &change, parent);
    return change;
}

void EnregistrePagesFicheEntraineur()
{
    // Cards opened through this registration get no parent.
    EnregistreFicheEntraineur([](TSaison& saison, TEntraineur*& entraineur, bool* change) {
        return ExecuteFicheEntraineur(saison, entraineur, change);
    });
}
