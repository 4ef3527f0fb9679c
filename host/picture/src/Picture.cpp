/*
 * Records what the entities of model space draw and paints the recording with cairo. Fit measures
 * all primitives through Outline and returns the View that maps world points to pixels; Paint then
 * sends the same outlines through that View, so shapes are measured and painted from the same
 * points. Texts are the exception: Outline only estimates their box, and cairo sets the glyphs.
 * The writers check the size before they create a surface and turn cairo's status into the result.
 */
#include "picture/Picture.h"

#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "host/AcDbDatabase.h"
#include "host/AcDbEntity.h"
#include "mfc/Utf8.h"

namespace cvpicture {

namespace {

constexpr const char* kFont = "Noto Sans CJK SC";

struct Pt {
    double x, y;
};

// Points along a circular arc, counterclockwise from start through sweep.
void ArcPoints(const AcGePoint3d& c, double r, double start, double sweep, std::vector<Pt>& out) {
    // One step for each 5.625 degrees, at least 8: a quarter circle takes about 16. The sweep may
    // be negative, from a negative bulge, and then runs clockwise.
    const int n = std::max(8, static_cast<int>(std::ceil(std::fabs(sweep) / (M_PI / 32))));
    for (int i = 0; i <= n; ++i) {
        const double a = start + sweep * i / n;
        out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
}

// The outline of a primitive as points; texts give their box.
std::vector<Pt> Outline(const AcGiPrimitive& p) {
    std::vector<Pt> out;
    switch (p.kind) {
    case AcGiPrimitive::Kind::kPolyline:
    case AcGiPrimitive::Kind::kPolygon: {
        const size_t n = p.points.size();
        // An open run of n points has n - 1 segments. The test for 0 keeps the unsigned
        // subtraction from wrapping round.
        const size_t segments = p.closed ? n : (n ? n - 1 : 0);
        if (n) out.push_back({p.points[0].x, p.points[0].y});
        for (size_t i = 0; i < segments; ++i) {
            const AcGePoint3d& a = p.points[i];
            const AcGePoint3d& b = p.points[(i + 1) % n];
            const double bulge = i < p.bulges.size() ? p.bulges[i] : 0.0;
            // Straight segments leave here, since the centre formula below divides by the bulge.
            if (std::fabs(bulge) < 1e-9) {
                out.push_back({b.x, b.y});
                continue;
            }
            const double dx = b.x - a.x, dy = b.y - a.y;
            // From (0, 0) to (2, 0) with bulge 0.5, k is 0.375, the centre (1, 0.75), the radius
            // 1.25 and the sweep about 2.21 radians, so the arc dips to y = -0.5. A negative bulge
            // puts the centre on the other side of the chord.
            const double k = (1.0 - bulge * bulge) / (4.0 * bulge);
            const AcGePoint3d c((a.x + b.x) / 2 - dy * k, (a.y + b.y) / 2 + dx * k, 0);
            const double r = std::hypot(a.x - c.x, a.y - c.y);
            ArcPoints(c, r, std::atan2(a.y - c.y, a.x - c.x), 4.0 * std::atan(bulge), out);
        }
        break;
    }
    case AcGiPrimitive::Kind::kCircle: ArcPoints(p.center, p.radius, 0.0, 2 * M_PI, out); break;
    case AcGiPrimitive::Kind::kArc: ArcPoints(p.center, p.radius, p.startAngle, p.sweepAngle, out); break;
    case AcGiPrimitive::Kind::kText: {
        // An estimate of 0.8 of the height per character: ten characters of height 220 count as
        // 1760 wide. The box turns about the text's own point.
        const double w = p.height * 0.8 * static_cast<double>(p.text.size());
        const double c = std::cos(p.rotation), s = std::sin(p.rotation);
        const AcGePoint3d& o = p.points.empty() ? p.center : p.points[0];
        for (const auto& [u, v] : {std::pair{0.0, 0.0}, {w, 0.0}, {w, p.height}, {0.0, p.height}})
            out.push_back({o.x + u * c - v * s, o.y + u * s + v * c});
        break;
    }
    }
    return out;
}

struct View {
    double scale = 1, originX = 0, originY = 0;
    int height = 0;
    // Pixels count downwards from the top, so y is flipped. With height 1200, scale 0.25 and
    // origin 0, the point (400, 800) lands on (100, 1000).
    Pt ToPixel(Pt p) const { return {(p.x - originX) * scale, height - (p.y - originY) * scale}; }
};

View Fit(const std::vector<AcGiPrimitive>& drawing, const PictureOptions& o) {
    // The limits start inside out, so the first point sets all four, and they stay inside out when
    // there is no point.
    double minX = std::numeric_limits<double>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (const AcGiPrimitive& p : drawing)
        for (const Pt& q : Outline(p)) {
            minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
        }
    View v;
    v.height = o.height;
    if (minX > maxX) return v;  // nothing drawn
    const double margin = std::min(o.width, o.height) * o.margin;
    // The lower limit keeps a single point or a level line from dividing by zero.
    const double dx = std::max(maxX - minX, 1e-9), dy = std::max(maxY - minY, 1e-9);
    // The tighter direction decides. A drawing of 3000 by 2000 in 1600 by 1200 with margin 0.05
    // has 1480 by 1080 pixels free, so the scale is 1480 / 3000, about 0.493, not 0.54.
    v.scale = std::min((o.width - 2 * margin) / dx, (o.height - 2 * margin) / dy);
    // Written as a negation so that NaN is caught along with zero and negative scales, which a
    // margin of half the smaller side or more would give.
    if (!(v.scale > 0)) v.scale = 1;
    // Centred: the origin is the world point at the picture's lower left.
    v.originX = (minX + maxX) / 2 - o.width / 2.0 / v.scale;
    v.originY = (minY + maxY) / 2 - o.height / 2.0 / v.scale;
    return v;
}

// Fonts loaded for texts stay cached until the program ends; then the caches are freed, so a
// leak check at exit sees nothing left.
void KeepFontsUntilExit() {
    struct Release {
        ~Release() {
            // Cairo's cached fonts hold fontconfig objects, so they are dropped before fontconfig
            // shuts down.
            cairo_debug_reset_static_data();
            FcFini();
        }
    };
    static Release release;
}

void SetColor(cairo_t* cr, int index) {
    const Rgb c = IndexColor(index);
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

void PaintText(cairo_t* cr, const View& v, const AcGiPrimitive& p) {
    KeepFontsUntilExit();
    const AcGePoint3d& o = p.points.empty() ? p.center : p.points[0];
    const Pt at = v.ToPixel({o.x, o.y});
    cairo_save(cr);
    cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    // Texts that would be smaller than a pixel are still set at size 1.
    cairo_set_font_size(cr, std::max(1.0, p.height * v.scale));
    cairo_move_to(cr, at.x, at.y);
    // The current point is already fixed on the surface, so turning now pivots the text about it;
    // turning first would move the point as well. The sign flips because y runs downwards here.
    // The restore undoes the turn for the next primitive.
    cairo_rotate(cr, -p.rotation);
    cairo_show_text(cr, cvToUtf8(p.text).c_str());
    cairo_restore(cr);
}

void PaintScaleBar(cairo_t* cr, const View& v, const PictureOptions& o) {
    // A round length near a fifth of the picture's width.
    const double target = o.width / 5.0 / v.scale;
    // With width 1600 and scale 0.493 the target is about 649, the power 100 and the length 500,
    // the largest of 100, 200, 500 and 1000 that fits.
    const double power = std::pow(10.0, std::floor(std::log10(target)));
    double length = power;
    for (double f : {2.0, 5.0, 10.0})
        if (power * f <= target) length = power * f;
    KeepFontsUntilExit();
    const double px = length * v.scale;
    const double x0 = std::min(o.width, o.height) * o.margin / 2 + 4, y0 = o.height - 12.0;
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x0, y0 - 6);
    cairo_line_to(cr, x0, y0);
    cairo_line_to(cr, x0 + px, y0);
    cairo_line_to(cr, x0 + px, y0 - 6);
    cairo_stroke(cr);
    cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    cairo_move_to(cr, x0 + 4, y0 - 6);
    char label[32];
    std::snprintf(label, sizeof label, "%g mm", length);
    cairo_show_text(cr, label);
}

void Paint(cairo_t* cr, const std::vector<AcGiPrimitive>& drawing, const PictureOptions& o) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const View v = Fit(drawing, o);
    cairo_set_line_width(cr, 1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const AcGiPrimitive& p : drawing) {
        SetColor(cr, p.color);
        if (p.kind == AcGiPrimitive::Kind::kText) {
            PaintText(cr, v, p);
            continue;
        }
        const std::vector<Pt> outline = Outline(p);
        if (outline.empty()) continue;
        const Pt first = v.ToPixel(outline[0]);
        cairo_move_to(cr, first.x, first.y);
        for (size_t i = 1; i < outline.size(); ++i) {
            const Pt q = v.ToPixel(outline[i]);
            cairo_line_to(cr, q.x, q.y);
        }
        // Polygons and circles count as closed even without the flag.
        const bool closed = p.closed || p.kind == AcGiPrimitive::Kind::kPolygon || p.kind == AcGiPrimitive::Kind::kCircle;
        if (closed) cairo_close_path(cr);
        // A filled primitive that is not closed is only stroked. Either call also uses up the
        // path, so the next primitive starts with an empty one.
        if (p.filled && closed) cairo_fill(cr);
        else cairo_stroke(cr);
    }
    if (o.scaleBar && !drawing.empty()) PaintScaleBar(cr, v, o);
}

bool Check(const PictureOptions& o, std::wstring* error) {
    if (o.width > 0 && o.height > 0 && o.width <= 20000 && o.height <= 20000) return true;
    if (error) *error = L"a picture needs a size of 1 to 20000 pixels each way";
    return false;
}

bool Report(cairo_status_t status, const std::string& path, std::wstring* error) {
    if (status == CAIRO_STATUS_SUCCESS) return true;
    if (error) *error = L"cannot write the picture " + cvFromUtf8(path) + L": " + cvFromUtf8(cairo_status_to_string(status));
    return false;
}

}  // namespace

std::vector<AcGiPrimitive> RecordModelSpace(const AcDbDatabase& db) {
    AcGiRecordingWorldDraw recording;
    std::unique_ptr<AcDbBlockTableRecordIterator> it(db.newModelSpaceIterator());
    for (it->start(); !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        // An entity that cannot be opened is left out of the picture, and the rest are still
        // recorded.
        if (it->getEntity(entity, AcDb::kForRead) != AcDb::eOk || !entity) continue;
        entity->worldDraw(&recording);
        entity->close();
    }
    return recording.primitives();
}

bool WritePng(const std::vector<AcGiPrimitive>& drawing, const std::string& path, const PictureOptions& o,
              std::wstring* error) {
    if (!Check(o, error)) return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, o.width, o.height);
    cairo_t* cr = cairo_create(surface);
    Paint(cr, drawing, o);
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    return Report(status, path, error);
}

bool WriteSvg(const std::vector<AcGiPrimitive>& drawing, const std::string& path, const PictureOptions& o,
              std::wstring* error) {
    if (!Check(o, error)) return false;
    cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), o.width, o.height);
    cairo_t* cr = cairo_create(surface);
    Paint(cr, drawing, o);
    cairo_destroy(cr);
    // Finishing the surface completes the output to the file, so the status is read after it to
    // include write errors, and before the surface is destroyed.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    return Report(status, path, error);
}

// Records first and passes the result to the overload above, so an entity's drawing code runs once
// for each picture.
bool WritePng(const AcDbDatabase& db, const std::string& path, const PictureOptions& o, std::wstring* error) {
    return WritePng(RecordModelSpace(db), path, o, error);
}

bool WriteSvg(const AcDbDatabase& db, const std::string& path, const PictureOptions& o, std::wstring* error) {
    return WriteSvg(RecordModelSpace(db), path, o, error);
}

}  // namespace cvpicture
