#pragma once
// TEditSession: the mouse editing of the edit window without the window.
// The window forwards picture-pixel clicks and moves (Image1MouseDown,
// Image1MouseMove) and the entry commands (ButtonNewObjektClick, EntityMove,
// ...); the session changes the scene, draws rubber lines and previews into
// the canvas in not-xor mode, asks its questions through TPrompts and tells the
// window what to show (caption, pointer shape, counters, repaint, output
// redraw) through TEditListener.  Every value is also readable afterwards.
#include <cstdint>
#include <string>
#include <vector>

#include "model/entity_geometry.h"
#include "model/prompts.h"
#include "model/random_generator.h"
#include "model/raster_canvas.h"
#include "model/scene.h"

namespace tramelo {

enum TEditState : std::uint8_t {
    esIdle = 0,
    esDrawMainObject = 1,
    esPickEntity = 3,
    esFirstPoint = 4,
    esSecondPoint = 5,
};

enum class TPointerShape { Arrow, CrossHair, HandPoint };
enum class TMouseButton { Left, Right, Middle };

constexpr Colour kRubberLineColour = 0x000000;
constexpr Colour kPreviewColour = 0x008000;  // green

// What the edit window must show after the session acted.  Every method has
// an empty default so a test overrides only what it watches.
class TEditListener {
public:
    virtual ~TEditListener() = default;
    virtual void CaptionChanged(const std::string& /*caption*/) {}
    virtual void PointerShapeChanged(TPointerShape /*shape*/) {}
    virtual void EntityCountChanged(const std::string& /*text*/) {}                             // Edit1
    virtual void VertexCountChanged(const std::string& /*text*/) {}                             // Edit2
    virtual void PointerPositionChanged(const std::string& /*x*/, const std::string& /*y*/) {}  // EditX, EditY
    virtual void PictureChanged() {}  // canvas pixels changed: repaint them
    // The end of every full redraw: the output window draws when its
    // automatic redraw ("Překreslovat" on "&ANO") is on.
    virtual void OutputRedrawRequested() {}
};

class TEditSession {
public:
    TEditSession(TScene& scene, RasterCanvas& canvas, TPrompts& prompts, TEditListener* listener = nullptr,
                 TRandom& random = SharedRandom());

    // The full redraw of the edit picture with its two captions; the window's
    // redraw button, its toggles and the main menu call it as well.
    void FullRedraw();

    // Entry operations: each may come in any state and replaces what was in
    // progress; the callers have checked the counts.
    void ButtonNewObjektClick();
    void EntityCopy();
    void EntityMove();
    void EntityDelete();
    void EntityColor();
    void EntityScale(bool copyFirst = false);
    void EntityScaleX(bool copyFirst = false);
    void EntityScaleY(bool copyFirst = false);
    void EntityMirrorS(bool copyFirst = false);
    void EntityMirrorX(bool copyFirst = false);
    void EntityMirrorY(bool copyFirst = false);
    void EntityRotate(bool copyFirst = false);
    void EntitySkewX(bool copyFirst = false);
    void EntitySkewY(bool copyFirst = false);
    // The copying twins of the main menu: the marked entity is transformed,
    // an untransformed copy of it becomes the last slot.
    void EntityScaleCopy() { EntityScale(true); }
    void EntityScaleXCopy() { EntityScaleX(true); }
    void EntityScaleYCopy() { EntityScaleY(true); }
    void EntityMirrorSCopy() { EntityMirrorS(true); }
    void EntityMirrorXCopy() { EntityMirrorX(true); }
    void EntityMirrorYCopy() { EntityMirrorY(true); }
    void EntityRotateCopy() { EntityRotate(true); }
    void EntitySkewXCopy() { EntitySkewX(true); }
    void EntitySkewYCopy() { EntitySkewY(true); }
    // Escape: the operation in progress ends without changing anything more;
    // its rubber line, preview and labels go with a full redraw. A main
    // object being drawn keeps the vertices entered so far.
    void CancelOperation();

    // Mouse on the picture, in picture pixels.  A FloatFault from the
    // geometry leaves the scene and the picture as they were before the event.
    void Image1MouseDown(TMouseButton button, int x, int y);
    void Image1MouseMove(int x, int y);

    const std::string& Caption() const { return caption_; }
    TPointerShape PointerShape() const { return pointer_; }

    // The editing state, program-wide.
    TEditState EditState = esIdle;
    TEditOperation EditOperation = eoNone;
    bool CopyFirst = false;
    std::int32_t MarkedEntity = 0;  // -1 when none
    TIntPoint FirstPoint;           // world units
    TIntPoint SecondPoint;          // world units
    TEditParameters Parameters;     // EditFactor and EditAngle
    TIntPoint PrevPointer;          // picture pixels
    TIntPoint LastVertexPixel;      // picture pixels
    bool RubberLineActive = false;
    bool PreviewDrawn = false;

private:
    void BeginEntityOperation(TEditOperation op, bool copyFirst, const char* caption, bool clearPreview);
    void SecondPointClick(int x, int y);
    void FirstPointClick(int x, int y);
    void PickClick(int x, int y);
    void DrawMainObjectClick(TMouseButton button, int x, int y);
    int HitTest(int x, int y) const;
    bool RefuseCopyAtCapacity();
    void DeleteMarkedEntity();
    void ColourMarkedEntity();
    void EndOperation();
    void DrawRubberLine(TIntPoint from, TIntPoint to);
    void DrawOutline(const std::vector<TIntPoint>& outline);
    bool OperationUsesPreviewFlag() const;
    void SetCaption(const std::string& caption);
    void SetPointer(TPointerShape shape);
    void ShowEntityCount();

    TScene& scene_;
    RasterCanvas& canvas_;
    TPrompts& prompts_;
    TEditListener* listener_;
    TRandom& random_;
    TEditListener silent_;
    std::string caption_;
    TPointerShape pointer_ = TPointerShape::Arrow;
    std::vector<TIntPoint> previousOutline_;
    std::vector<TIntPoint> currentOutline_;
};

}  // namespace tramelo
