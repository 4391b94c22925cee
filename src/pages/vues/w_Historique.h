#pragma once

// The history page of one division's archive of past seasons: head-to-head
// search of two teams, a season's results table, its standings, and the
// entry of a season's scores with new and removed seasons. The views are
// chosen by the command; the archive belongs to the main window.

#include "pagebase/DefType.h"
#include "presentation/Historique.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>

class QComboBox;
class QFileSystemWatcher;
class QScrollArea;
class QLabel;
class QSpinBox;
class QStackedWidget;
class TBoutonCopie;
class TCarreCoche;
class TColorStringGrid;
class TRondCoche;
class TStat;

class Tf_Historique : public TFootForm {
    Q_OBJECT
public:
    explicit Tf_Historique(QWidget* parent = nullptr);
    ~Tf_Historique() override;

    void AfficheMatch(TStat* Archive);
    void AfficheTableau(TStat* Archive);
    void AfficheClassement(TStat* Archive);
    void AfficheSaisie(TStat* Archive);

    // The results table of the season the view shows is what prints and exports,
    // whatever the view; an archive without a season has nothing to print.
    void Imprime() override;
    bool ExporteHtml(const std::string& NomFichier) override;
    std::string TitreDocument() const override;

    void bc_ModifierClick();
    void RemplitTableau(int Saison);
    void RemplitClassement(int Saison);
    void RemplitSaisie(int Saison);
    // Writes the grid into the season and the archive file, with the seasons
    // added or removed; false when there was nothing to write or the file could not be written.
    bool bc_EnregistrerClick();
    void bc_AjouterClick();
    void bc_RetirerClick();
    // Typed text reaches the entry grid through here.
    void csg_SaisieKeyPress(char32_t Caractere);
    // Leaving the page (or the program) writes what was typed since the last "Enregistrer".
    void ValideSaisieEnCours() override;
    // A two-digit "*" score half typed waits for its second digit.
    bool SaisieEnCours() const override;

    TStat* GetArchive() const { return FArchive; }
    int VueCourante() const;

    QStackedWidget* pc_Historique;
    // Head-to-head.
    QComboBox* cb_Domicile;
    QComboBox* cb_Exterieur;
    TRondCoche* rb_Annee;
    QSpinBox* ud_Annee;
    TRondCoche* rb_Match;
    QSpinBox* ud_Match;
    TCarreCoche* cc_Retour;
    TBoutonCopie* bc_Modifier;
    TColorStringGrid* sg_Resultat;
    QLabel* l_Vict;
    QLabel* l_Nul;
    QLabel* l_Def;
    // Results table.
    QComboBox* cb_Saison;
    TColorStringGrid* sg_recap;
    // Standings.
    QComboBox* cb_Saison2;
    TRondCoche* rc_General;
    TRondCoche* rc_Domicile;
    TRondCoche* rc_exterieur;
    TRondCoche* rc_Attaque;
    TRondCoche* rc_Defense;
    TColorStringGrid* sg_Classement;
    // Entry.
    QComboBox* cb_Saison3;
    TColorStringGrid* csg_Saisie;
    QComboBox* cb_Type;
    TBoutonCopie* bc_Enregistrer;
    TBoutonCopie* bc_Ajouter;
    TBoutonCopie* bc_Retirer;

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void RemplitListeSaisons(QComboBox* Combo, int Saison);
    void AjusteSaisie();
    TSaisonStat* SaisonChoisie(const QComboBox* Combo) const;
    // The season of the entry grid, looked up by its year: the archive may
    // have replaced the season object since the grid was filled.
    TSaisonStat* SaisieCourante() const;
    // Typed scores go into their season before the archive's seasons change.
    void GardeSaisie();
    int IndexSaisonVue() const;
    bool PrepareTableauImprime();
    void SetArchive(TStat* Archive);
    // The archive file changed (archived from the main window, or written here):
    // the view shows the archive as it now is, an entry under way excepted.
    void ArchiveChangee();
    void Rafraichit();
    using TEtatFichier = std::pair<std::filesystem::file_time_type, std::uintmax_t>;
    TEtatFichier EtatFichier() const;

    TStat* FArchive = nullptr;
    int FGenre = Historique::General;
    int FAnneeSaisie = -1; // the entry grid's season, as stored
    std::unique_ptr<Historique::TSaisie> FCurseur;
    bool FRemplit = false;
    bool FSaisieModifiee = false;  // typed since the grid was filled or written
    bool FArchiveModifiee = false; // seasons added or removed since the file was written
    QScrollArea* FZones[3] = {};   // the views that scroll as a whole
    QFileSystemWatcher* FSurveillance = nullptr;
    TEtatFichier FEtatFichier;
};

// Registers commands 199 to 202.
void EnregistrePagesHistorique();
