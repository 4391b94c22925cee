/*
 * Holds the program's single message service and builds the texts of its common reports.
 * InstalleServiceMessage swaps the installed pointer, and MessageUtil forwards each message to
 * that service. With no service installed, MessageUtil answers Cancel. The refusal helpers form a
 * chain: NommeRefus joins the names with newlines, PlusieursRefus detects several names by the
 * presence of a newline, and ConclutRefus appends the singular or plural text. The failure reports
 * compose translated texts, including TexteErreurSysteme's mapping of errno values, and show them
 * through MessageUtil.
 */
#include "base/ServiceMessage.h"

#include "base/oTraducteur.h"

#include <cerrno>
#include <cstring>
#include <type_traits>

namespace {

// Not owned: installing another service neither deletes this one nor keeps it; the caller gets the
// former pointer back.
TServiceMessage* ServiceInstalle = nullptr;

} // namespace

TServiceMessage* InstalleServiceMessage(TServiceMessage* service)
{
    TServiceMessage* ancien = ServiceInstalle;
    ServiceInstalle = service;
    return ancien;
}

TServiceMessage* ServiceMessage()
{
    return ServiceInstalle;
}

uint16_t MessageUtil(const std::string& texte, uint16_t flags)
{
    if (ServiceInstalle == nullptr)
        return ReponseMessage::Annuler;
    return ServiceInstalle->Affiche(texte, flags);
}

std::string NommeRefus(const std::vector<std::string>& refus)
{
    std::string message;
    for (int i = 0; i < static_cast<int>(refus.size()); ++i) {
        if (!message.empty())
            message += "\n";
        // With seven values and MaxRefusNommes at 5, the loop writes five names on five lines,
        // then at i == 5 adds a newline and "…" and stops. Exactly five values get no ellipsis.
        if (i == MaxRefusNommes) {
            message += "…";
            break;
        }
        message += refus[i];
    }
    return message;
}

bool PlusieursRefus(const std::string& message)
{
    // A message naming one value contains no newline, so this is false; two names are joined by
    // one newline, so it is true.
    return message.find('\n') != std::string::npos;
}

std::string ConclutRefus(const std::string& message, int texteUn, int textePlusieurs)
{
    return message + "\n" + Traduit(PlusieursRefus(message) ? textePlusieurs : texteUn);
}

void SignaleEchecEcriture(const std::string& nomFichier)
{
    constexpr int TexteEchecEcriture = 529;
    MessageUtil(Traduit(TexteEchecEcriture) + "\n" + nomFichier, BoutonsMessage::Ok | BoutonsMessage::Avertissement);
}

std::string TexteErreurSysteme(int erreur, TAccesFichier acces)
{
    enum : int {
        TexteDisquePlein = 2621,
        TexteInterdit = 2622,
        TexteLectureSeule = 2623,
        TexteDossierAbsent = 2624,
        TexteErreurDisque = 2625,
        TexteNomTropLong = 2626,
        TexteCauseInconnue = 2627,
        TexteIllisible = 3106,
        TexteAbsent = 3107,
        TexteLectureInterdite = 3108,
        TexteDossier = 3109,
        TexteMemoire = 3110,
    };
    const bool lecture = acces == TAccesFichier::Lecture;
    switch (erreur) {
    case 0:
        // Error 0 gives the "unreadable" text when reading and the "unknown cause" text when
        // writing.
        return Traduit(lecture ? TexteIllisible : TexteCauseInconnue);
    case ENOENT:
    case ENOTDIR:
        return Traduit(lecture ? TexteAbsent : TexteDossierAbsent);
    case EACCES:
    case EPERM:
        return Traduit(lecture ? TexteLectureInterdite : TexteInterdit);
    case EISDIR:
        return Traduit(TexteDossier);
    case ENOMEM:
        return Traduit(TexteMemoire);
    case ENOSPC:
    case EDQUOT:
        return Traduit(TexteDisquePlein);
    case EROFS:
        return Traduit(TexteLectureSeule);
    case EIO:
        return Traduit(TexteErreurDisque);
    case ENAMETOOLONG:
        return Traduit(TexteNomTropLong);
    default: {
        // Errors without a translated text fall back to the system's own wording.
        char tampon[256] = {};
        // The GNU strerror_r may answer with its own text instead of filling the buffer.
        auto texte = strerror_r(erreur, tampon, sizeof tampon);
        // The two strerror_r variants differ in return type: the GNU one returns char*, the XSI
        // one returns an int and always fills the buffer, so only the char* form needs its result
        // checked.
        if constexpr (std::is_same_v<decltype(texte), char*>) {
            return texte != nullptr ? std::string(texte) : std::string(tampon);
        } else {
            (void)texte;
            return std::string(tampon);
        }
    }
    }
}

void SignaleEchecSauvegarde(const std::string& nomFichier, int erreur)
{
    constexpr int TexteEchecSauvegarde = 2620;
    // TexteErreurSysteme takes its default Ecriture access here, so a missing folder is reported
    // as the place written to.
    MessageUtil(TraduitFmt(TexteEchecSauvegarde, {nomFichier, TexteErreurSysteme(erreur)}),
                BoutonsMessage::Ok | BoutonsMessage::Avertissement);
}

void SignaleEchecReglages(const std::string& fichierIni)
{
    constexpr int TexteEchecReglages = 2341;
    // Only Ok, without Avertissement, so this box is not shown under a warning title.
    MessageUtil(TraduitFmt(TexteEchecReglages, {fichierIni}), BoutonsMessage::Ok);
}
