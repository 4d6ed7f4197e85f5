/*
 * Paints each wallpaper of the table as a vertical gradient with one set of translucent shapes
 * over it. The table names the function that draws the shapes, and most of these functions only
 * supply curves to a shared fill. They rely on the caller having switched off the pen and switched
 * on antialiasing.
 */
#include "Wallpaper.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

constexpr int WIDTH = 800;
constexpr int HEIGHT = 480;

QColor WithAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// Fills the screen below the curve y(x), fading towards the bottom.
template <typename Curve>
void FillBelow(QPainter& painter, const QColor& colour, Curve y)
{
    // The outline runs from the bottom left along the curve to the bottom right, and filling
    // closes it. Points below the screen are simply cut off.
    QPainterPath shape(QPointF(0, HEIGHT));
    for (int x = 0; x <= WIDTH; x += 2)
        shape.lineTo(x, y(x));
    shape.lineTo(WIDTH, HEIGHT);

    // The fade starts at the curve's highest point, not at the top of the screen. An alpha of 44
    // ends as 14 at the bottom.
    QLinearGradient fade(0, shape.boundingRect().top(), 0, HEIGHT);
    fade.setStops({{0, colour}, {1, WithAlpha(colour, colour.alpha() / 3)}});
    painter.fillPath(shape, fade);
}

void DrawWaves(QPainter& painter, const QColor& colour)
{
    for (int wave = 0; wave < 4; ++wave) {
        FillBelow(painter, WithAlpha(colour, 44), [wave](int x) {
            // Each further wave lies lower, swings less and is longer: the first swings by 46
            // around 290, the last by 28 around 398. All rise by 56 towards the right edge.
            return 290 + 36 * wave - x * 0.07 + (46 - 6 * wave) * qSin(x / (150.0 + 22 * wave) + 1.3 * wave);
        });
    }
}

void DrawHills(QPainter& painter, const QColor& colour)
{
    for (int ridge = 0; ridge < 4; ++ridge) {
        FillBelow(painter, WithAlpha(colour, 90 + 30 * ridge), [ridge](int x) {
            // The ridges share one profile, and the shift by 310 keeps their peaks from lining up.
            const qreal position = x + 310.0 * ridge;
            return 280 + 42 * ridge + 30 * qSin(position / 120) + 13 * qSin(position / 47) + 3 * qSin(position / 17);
        });
    }
}

void DrawRings(QPainter& painter, const QColor& colour)
{
    painter.setBrush(WithAlpha(colour, 17));
    // The radii run from 90 to 565. The discs overlap, so the colour grows denser towards their
    // centre.
    for (int radius = 90; radius < 600; radius += 95)
        painter.drawEllipse(QPoint(WIDTH - 70, HEIGHT - 20), radius, radius);
}

void DrawFolds(QPainter& painter, const QColor& colour)
{
    for (int fold = 0; fold < 3; ++fold) {
        // The first of these edges climbs from 560, below the screen, at the left to 64 at the
        // right; the other set falls to the right and crosses it.
        FillBelow(painter, WithAlpha(colour, 30), [fold](int x) { return 560 + 120 * fold - x * 0.62; });
        FillBelow(painter, WithAlpha(colour, 22), [fold](int x) { return 190 + 95 * fold + x * 0.42; });
    }
}

struct Wallpaper
{
    const char* path;
    QRgb top;
    QRgb bottom;
    QRgb shapes;
    void (*drawShapes)(QPainter&, const QColor&);
};

// The colours need no alpha digits, because a QColor made from a QRgb is opaque.
constexpr Wallpaper WALLPAPERS[] = {
    {"resource/sys-res/image/default.png", 0x0E1C30, 0x17507F, 0x4FB0F0, DrawWaves},
    {"resource/sys-res/image/dusk.png", 0x1A1838, 0xC2606A, 0x1C1430, DrawHills},
    {"resource/sys-res/image/graphite.png", 0x14181D, 0x2A323C, 0xA8BACC, DrawFolds},
    {"resource/sys-res/image/lagoon.png", 0x08222B, 0x0D4F55, 0x4FE0C8, DrawRings},
    {"factory/wallpaper/forest.png", 0x0D2226, 0x4F9A78, 0x071C18, DrawHills},
    {"factory/wallpaper/plum.png", 0x1C1230, 0x4D2466, 0xD078D8, DrawWaves},
};

} // namespace

QMap<QString, QImage> DrawWallpapers()
{
    QMap<QString, QImage> images;
    for (const Wallpaper& wallpaper : WALLPAPERS) {
        // The painter works directly on the image in the map, and it is gone before the next pass.
        QImage& image = images[wallpaper.path] = QImage(WIDTH, HEIGHT, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient sky(0, 0, 0, HEIGHT);
        sky.setStops({{0, wallpaper.top}, {1, wallpaper.bottom}});
        painter.fillRect(image.rect(), sky);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        wallpaper.drawShapes(painter, wallpaper.shapes);
    }
    return images;
}
