/*
 * Puts the chart models on screen, on pictures and on printed pages; each drawing path builds a
 * TCanevasQt over a QPainter and asks Modele() to draw through it. Image picks axis and label inks
 * that read on the chosen ground and hands them to Dessin. Dessin sets those inks on the model for
 * one drawing only and then puts the screen inks back. Imprime draws in black on white and scales
 * the result into a rectangle, and the save helpers write pictures into the program folder's Temp
 * directory. Mouse events are only passed on through the optional callbacks.
 */
#include "controls/Graphe.h"

#include "base/Contraste.h"
#include "base/Utilities.h"
#include "controls/CanevasQt.h"
#include "platform/Couleurs.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <filesystem>
#include <system_error>

TGraphe::TGraphe(QWidget* Parent) : QWidget(Parent)
{
    resize(100, 100);
    // Without mouse tracking, move events, and so OnMouseMove, would arrive only while a button is
    // held.
    setMouseTracking(true);
}

TGraphe::~TGraphe() = default;

void TGraphe::paintEvent(QPaintEvent*)
{
    QPainter P(this);
    {
        // The canvas lives in its own block, so it is destroyed before OnPaint receives the same
        // painter.
        TCanevasQt Canevas(P, font());
        Modele().Dessine(Canevas);
    }
    if (OnPaint)
        OnPaint(P);
}

void TGraphe::mousePressEvent(QMouseEvent* Event)
{
    if (OnMouseDown)
        OnMouseDown(Event->button(), Event->position().toPoint().x(), Event->position().toPoint().y());
}

void TGraphe::mouseMoveEvent(QMouseEvent* Event)
{
    if (OnMouseMove)
        OnMouseMove(Event->position().toPoint().x(), Event->position().toPoint().y());
}

void TGraphe::mouseReleaseEvent(QMouseEvent* Event)
{
    if (OnMouseUp)
        OnMouseUp(Event->button(), Event->position().toPoint().x(), Event->position().toPoint().y());
    // No press is recorded here, so OnClick depends only on a left-button release that lands
    // inside the control.
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) && OnClick)
        OnClick();
}

QImage TGraphe::Image(TColor Fond)
{
    // The inks chosen for the screen's ground may vanish on the picture's:
    // a dark ground lightens them, a light one darkens them, as far as small
    // labels need.
    constexpr double ContrasteLibelles = 4.5;
    const TModeleGraphe& M = Modele();
    return Dessin(Fond, EncreLisible(M.GetCouleurContours(), Fond, ContrasteLibelles),
                  EncreLisible(M.GetEcritureContours(), Fond, ContrasteLibelles));
}

QImage TGraphe::Dessin(TColor Fond, TColor Contours, TColor Ecriture)
{
    TModeleGraphe& M = Modele();
    const TColor Ecran = M.GetCouleurContours(), EcritureEcran = M.GetEcritureContours();
    M.SetCouleurContours(Contours);
    M.SetEcritureContours(Ecriture);
    // The picture is at least 1 x 1, so a control that has not been laid out yet still yields a
    // valid image.
    QImage Image(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
    Image.fill(VersQColor(Fond));
    {
        QPainter P(&Image);
        TCanevasQt Canevas(P, font());
        M.Dessine(Canevas);
    }
    // The model is the on-screen control itself, so the screen inks must be restored; otherwise
    // the next paint would use the picture's inks.
    M.SetCouleurContours(Ecran);
    M.SetEcritureContours(EcritureEcran);
    return Image;
}

void TGraphe::Imprime(const QRect& R, QPainter& Painter)
{
    if (width() <= 0 || height() <= 0)
        return;
    // White ground with black axes and labels, in the $00BBGGRR form TColor uses.
    const QImage Rendu = Dessin(0xFFFFFF, 0, 0);
    // The scale fits the whole chart while keeping its proportions. For example, a 200 x 100
    // control printed into a 400 x 400 R gives min(2, 4) = 2, so the target is 400 x 200 and is
    // placed 100 down from R's top.
    double Echelle = std::min(static_cast<double>(R.width()) / width(), static_cast<double>(R.height()) / height());
    int W = static_cast<int>(width() * Echelle), H = static_cast<int>(height() * Echelle);
    QRect Cible(R.left() + (R.width() - W) / 2, R.top() + (R.height() - H) / 2, W, H);
    Painter.save();
    // The painter is moved to the target's corner so that TemoinDessin sees the picture at its own
    // origin; the offset is then undone before the real draw.
    if (TemoinDessin != nullptr) {
        Painter.translate(Cible.topLeft());
        TemoinDessin->Motif(Painter, Rendu, true, Cible.size());
        Painter.translate(-Cible.topLeft());
    }
    Painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Painter.drawImage(Cible, Rendu);
    Painter.restore();
}

TGraphLigne::TGraphLigne(QWidget* Parent) : TGraphe(Parent) {}

TGraphBarre::TGraphBarre(QWidget* Parent) : TGraphe(Parent) {}

bool SauveGraphePng(TGraphe& Graphe, const std::string& Nom, TColor Fond)
{
    return SauveImagePng(Graphe.Image(Fond), Nom);
}

QImage ImageDeuxGraphes(TGraphe& Haut, TGraphe& Bas, TColor Fond)
{
    const QImage Image1 = Haut.Image(Fond);
    const QImage Image2 = Bas.Image(Fond);
    // The picture takes the upper chart's width and the two heights stacked, and is never smaller
    // than 1 x 1.
    QImage Image(std::max(1, Image1.width()), std::max(1, Image1.height() + Image2.height()), QImage::Format_RGB32);
    // Fond is $00BBGGRR, so the low byte is red and the third byte is blue.
    Image.fill(QColor(Fond & 0xFF, (Fond >> 8) & 0xFF, (Fond >> 16) & 0xFF));
    QPainter P(&Image);
    P.drawImage(0, 0, Image1);
    P.drawImage(0, Image1.height(), Image2);
    return Image;
}

bool SauveImagePng(const QImage& Image, const std::string& Nom)
{
    // create_directories with an error_code reports failure instead of throwing; a folder that
    // already exists is not an error.
    std::filesystem::path Dossier = std::filesystem::path(AppDir()) / "Temp";
    std::error_code Erreur;
    std::filesystem::create_directories(Dossier, Erreur);
    if (Erreur)
        return false;
    std::string Fichier = (Dossier / (Nom + ".png")).string();
    return Image.save(QString::fromStdString(Fichier), "PNG");
}
