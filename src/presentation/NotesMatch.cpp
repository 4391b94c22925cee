/*
 * Holds the player marks of one match sheet, 14 slots for each side. AfficherMatch fills the slots
 * from the current championship's line-ups and marks, SetNote takes the text the user types, and
 * Enregistre writes back only the marks that differ. A mark is kept as text in its slot, and the
 * byte 255 stands for no mark both when read and when stored.
 */
#include "presentation/NotesMatch.h"

#include <algorithm>

#include "base/Texte.h"
#include "base/Utilities.h"
#include "model/Championnat.h"
#include "model/Joueurs.h"
#include "model/SaisonFoot.h"

// Reads a typed mark. Empty or non-digit text gives 255, the no-mark value, and larger numbers are
// capped at 255: "7" gives 7, "300" gives 255, "7a" gives 255.
uint8_t LitNoteSaisie(const std::string& texte)
{
    const std::string t = Trim(texte);
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 255;
    return static_cast<uint8_t>(std::min(LitEntierSaisi(t), 255));
}

TNotesMatch::TNotesMatch(TSaison* saison) : TFeuilleMatch(saison) {}

TNotesMatch::TNote* TNotesMatch::GetNote(int cote, int s)
{
    // Both indices are 1-based; anything outside side 1..2 or slot 1..14 gives null, and SetNote
    // then ignores the text.
    return (cote == 1 || cote == 2) && s >= 1 && s <= 14 ? &Notes[cote - 1][s - 1] : nullptr;
}

void TNotesMatch::SetNote(int cote, int s, const std::string& texte)
{
    if (TNote* n = GetNote(cote, s)) {
        n->Note = texte;
        Edite();
    }
}

bool TNotesMatch::MatchQualifie(int jour, int n) const
{
    const TDonneesChampionnat* c = GetChampionnat();
    // The match counts only when both of its values 4n-2 and 4n are set; for n = 1 these are
    // values 2 and 4 of that day.
    return c && c->GetValeurMatch(jour, 4 * n - 2) != TInfoComp::Aucun &&
           c->GetValeurMatch(jour, 4 * n) != TInfoComp::Aucun;
}

void TNotesMatch::AfficherMatch()
{
    // Every slot is reset: a slot whose player is not found shows nothing
    // of the match shown before.
    for (auto& equipe : Notes)
        equipe.fill(TNote{});
    if (!ChargeMatch()) {
        Montre();
        return;
    }
    const TDonneesChampionnat* c = GetChampionnat();
    const int jour = c->NbJournee;
    for (int cote = 1; cote <= 2; ++cote) {
        const uint16_t equipe = GetIdEquipe(cote);
        const int p = c->IndexEquipe(equipe);
        for (int s = 1; s <= 14; ++s) {
            TNote& n = Notes[cote - 1][s - 1];
            // Slots 1 to 11 read line-up positions 1 to 11, and slots 12 to 14 read positions
            // 2s-11: 13, 15 and 17.
            const uint16_t id = c->GetCompoMatch(jour, p, s <= 11 ? s : 2 * s - 11);
            const TJoueur* j = id != 0 ? ChercheJoueur(Saison, id, equipe) : nullptr;
            if (!j)
                continue;
            const uint8_t note = c->GetNoteJoueurMatch(jour, p, s);
            n.Joueur = id;
            n.Nom = CapitaliseNom(j->GetPrenomNom());
            // The stored byte 255 means no mark and shows as an empty box.
            n.Note = note == 255 ? std::string() : std::to_string(note);
            n.Visible = true;
        }
    }
    Montre();
}

void TNotesMatch::Enregistre(bool libereListes)
{
    TDonneesChampionnat* c = DebutEnregistre(libereListes);
    if (!c)
        return;
    const int jour = c->NbJournee;
    for (int cote = 1; cote <= 2; ++cote) {
        const int p = c->IndexEquipe(GetIdEquipe(cote));
        bool change = false;
        for (int s = 1; s <= 14; ++s) {
            const TNote& n = Notes[cote - 1][s - 1];
            if (!n.Visible)
                continue;
            // Only slots that AfficherMatch filled with a player are written; blank or bad text
            // stores 255.
            const uint8_t note = LitNoteSaisie(n.Note);
            if (note != c->GetNoteJoueurMatch(jour, p, s)) {
                c->SetNoteJoueurMatch(jour, p, s, note);
                change = true;
            }
        }
        if (change) {
            // Slot 15 of a side is set to 1 whenever any of that side's marks changed.
            c->SetNoteJoueurMatch(jour, p, 15, 1);
            Modifie();
        }
    }
}
