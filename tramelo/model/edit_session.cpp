/*
 * Drives mouse editing of a scene as a state machine. The command methods set EditState,
 * EditOperation and CopyFirst, and Image1MouseDown routes each click by EditState to picking an
 * entity, its first or second point, or adding main-object vertices. Image1MouseMove paints rubber
 * lines and preview outlines in NotXor, where painting the same shape twice restores the pixels,
 * and PrevPointer remembers what is on the picture for the next erase. Scene changes go through
 * scene_ and are followed by FullRedraw. Caption, pointer shape and counters are reported to the
 * listener, or to a silent one when none is given.
 */
#include "model/edit_session.h"

#include <cstdlib>

#include "model/affine_map.h"
#include "model/edit_picture.h"
#include "model/number_text.h"

namespace tramelo {

namespace {
const char* const kIdleCaption = "Editační okno: neprovádí se žádná operace";
const char* const kRedrawingCaption = "Editační okno - překresluje se obrazovka";
const char* const kRedrawnCaption = "Editační okno - neprovádí se žádná operace";
const char* const kMainObjectRefusal = "Se základním objektem nelze provést tuto operaci!";
const char* const kVertexCapacityWarning = "Hlavní objekt může mít nejvýše 200 vrcholů, další vrchol nelze přidat.";
const char* const kSlotCapacityWarning = "Scéna může mít nejvýše 100 objektů, další kopii nelze vytvořit.";

// Name of the operation in the captions of its two point phases.
const char* PhaseName(TEditOperation op)
{
    // Delete and colour have no point phases, so they fall to the empty default.
    switch (op) {
    case eoCopy: return "kopie";
    case eoMove: return "přesun";
    case eoScale: return "změna velikosti";
    case eoScaleX: return "horizontální změna velikosti";
    case eoScaleY: return "vertikální změna velikosti";
    case eoMirrorS: return "středové zrcadlení";
    case eoMirrorX: return "horizontální zrcadlení";
    case eoMirrorY: return "vertikální zrcadlení";
    case eoRotate: return "rotace";
    case eoSkewX: return "horizontální zkosení";
    case eoSkewY: return "vertikální zkosení";
    default: return "";
    }
}

std::string PhaseCaption(TEditOperation op, const char* point)
{
    return std::string("Editační okno: operace ") + PhaseName(op) + " - zadejte " + point + " bod transformace";
}

// Subtracts the origin pixel; Image1MouseMove adds it back to get the first point's pixel.
TIntPoint World(int x, int y) { return {x - kOriginX, y - kOriginY}; }

// Slot `from` into slot `to` except the user's probability, which belongs
// to the slot number.
void CopyIntoSlot(TScene& scene, int from, int to)
{
    // Deletion uses this to move the last slot into the freed one.
    TEntity& target = scene.Entities[to];
    const float user = target.UserProbability;
    target = scene.Entities[from];
    target.UserProbability = user;
}
}  // namespace

TEditSession::TEditSession(TScene& scene, RasterCanvas& canvas, TPrompts& prompts, TEditListener* listener,
                           TRandom& random)
    : scene_(scene),
      canvas_(canvas),
      prompts_(prompts),
      listener_(listener ? listener : &silent_),
      random_(random),
      caption_(kRedrawnCaption)
{
}

void TEditSession::FullRedraw()
{
    SetCaption(kRedrawingCaption);
    DrawEditPicture(scene_, canvas_, random_);
    listener_->PictureChanged();
    listener_->OutputRedrawRequested();
    SetCaption(kRedrawnCaption);
}

void TEditSession::ButtonNewObjektClick()
{
    // Confirmation is asked only when a polygon exists; declining leaves the state and scene
    // untouched.
    if (scene_.VertexCount > 0 && !prompts_.Confirm("Přejete si smazat stávající základní objekt?")) return;
    SetCaption("Editační okno: nakreslete základní objekt, konec editace pravým tlačítkem myši");
    listener_->VertexCountChanged("0");
    SetPointer(TPointerShape::CrossHair);
    EditState = esDrawMainObject;
    CopyFirst = false;
    // A drawing abandoned for another command left its flag up; without this
    // the moves before the first click would xor a line from its last vertex.
    RubberLineActive = false;
    scene_.VertexCount = 0;  // the slots keep their maps for the new polygon
}

// MarkedEntity stays -1 until a pick succeeds. The mirror, rotation, skew and colour commands pass
// clearPreview true, restarting the bookkeeping that OperationUsesPreviewFlag reads; the other
// commands leave PreviewDrawn as it was.
void TEditSession::BeginEntityOperation(TEditOperation op, bool copyFirst, const char* caption, bool clearPreview)
{
    SetCaption(caption);
    SetPointer(TPointerShape::HandPoint);
    MarkedEntity = -1;
    CopyFirst = copyFirst;
    EditOperation = op;
    EditState = esPickEntity;
    if (clearPreview) PreviewDrawn = false;
}

void TEditSession::EntityCopy()
{
    BeginEntityOperation(eoCopy, false, "Editační okno: vyberte objekt pro kopírování označením jeho vrcholu", false);
}
void TEditSession::EntityMove()
{
    BeginEntityOperation(eoMove, false, "Editační okno: vyberte objekt pro přesunutí označením jeho vrcholu", false);
}
void TEditSession::EntityDelete()
{
    BeginEntityOperation(eoDelete, false, "Editační okno: vyberte objekt pro vymazání označením jeho vrcholu", false);
}
void TEditSession::EntityColor()
{
    BeginEntityOperation(eoColor, false, "Editační okno: vyberte objekt pro změnu jeho barvy", true);
}
void TEditSession::EntityScale(bool copyFirst)
{
    BeginEntityOperation(eoScale, copyFirst, "Editační okno: vyberte objekt pro změnu velikosti označením jeho vrcholu",
                         false);
}
void TEditSession::EntityScaleX(bool copyFirst)
{
    BeginEntityOperation(eoScaleX, copyFirst,
                         "Editační okno: vyberte objekt pro horizontální změnu velikosti označením jeho vrcholu",
                         false);
}
void TEditSession::EntityScaleY(bool copyFirst)
{
    BeginEntityOperation(eoScaleY, copyFirst,
                         "Editační okno: vyberte objekt pro vertikální změnu velikosti označením jeho vrcholu", false);
}
void TEditSession::EntityMirrorS(bool copyFirst)
{
    BeginEntityOperation(eoMirrorS, copyFirst, "Editační okno: vyberte objekt pro středové zrcadlení", true);
}
void TEditSession::EntityMirrorX(bool copyFirst)
{
    BeginEntityOperation(eoMirrorX, copyFirst, "Editační okno: vyberte objekt pro horizontální stranové zrcadlení",
                         true);
}
void TEditSession::EntityMirrorY(bool copyFirst)
{
    BeginEntityOperation(eoMirrorY, copyFirst, "Editační okno: vyberte objekt pro vertikální stranové zrcadlení", true);
}
void TEditSession::EntityRotate(bool copyFirst)
{
    BeginEntityOperation(eoRotate, copyFirst, "Editační okno: vyberte objekt pro rotaci", true);
}
void TEditSession::EntitySkewX(bool copyFirst)
{
    BeginEntityOperation(eoSkewX, copyFirst, "Editační okno: vyberte objekt pro horizontální zkosení", true);
}
void TEditSession::EntitySkewY(bool copyFirst)
{
    BeginEntityOperation(eoSkewY, copyFirst, "Editační okno: vyberte objekt pro vertikální zkosení", true);
}

void TEditSession::CancelOperation()
{
    // Returns early when idle, so a repeated cancel causes no redraw.
    if (EditState == esIdle) return;
    EditState = esIdle;
    EditOperation = eoNone;
    CopyFirst = false;
    MarkedEntity = -1;
    RubberLineActive = false;
    PreviewDrawn = false;
    SetCaption(kIdleCaption);
    SetPointer(TPointerShape::Arrow);
    ShowEntityCount();
    FullRedraw();
}

void TEditSession::Image1MouseDown(TMouseButton button, int x, int y)
{
    const bool left = button == TMouseButton::Left;
    // The point and pick states react only to the left button; drawing the main object takes every
    // button.
    switch (EditState) {
    case esSecondPoint:
        if (left) SecondPointClick(x, y);
        break;
    case esFirstPoint:
        if (left) FirstPointClick(x, y);
        break;
    case esPickEntity:
        if (left) PickClick(x, y);
        break;
    case esDrawMainObject: DrawMainObjectClick(button, x, y); break;
    case esIdle: break;
    }
}

void TEditSession::SecondPointClick(int x, int y)
{
    SecondPoint = World(x, y);
    // At capacity this warns and ends the operation before any slot changes.
    if (RefuseCopyAtCapacity()) return;
    // Composed before anything is stored, so a float fault changes nothing.
    TEntity& marked = scene_.Entities[MarkedEntity];
    // The composition works on a copy of Parameters, which is stored back only after
    // ComposeWithOperation has returned.
    TEditParameters parameters = Parameters;
    const TEntity composed = ComposeWithOperation(EditOperation, marked, FirstPoint, SecondPoint, parameters);
    Parameters = parameters;
    // CopySlot runs before the marked slot is overwritten, so any duplicate it makes carries the
    // map as it was before this operation.
    if (CopyFirst) scene_.CopySlot(MarkedEntity);
    // A plain copy leaves the marked slot alone. When CopySlot succeeds, slot EntityCount is
    // treated as the new copy and receives only the composed translation.
    if (EditOperation == eoCopy) {
        if (scene_.CopySlot(MarkedEntity)) {
            TEntity& copy = scene_.Entities[scene_.EntityCount];
            copy.TX = composed.TX;
            copy.TY = composed.TY;
        }
    } else {
        // Every other operation replaces the marked map with the composed one but keeps the slot's
        // user probability.
        const float user = marked.UserProbability;
        marked = composed;
        marked.UserProbability = user;
    }
    EditState = esIdle;
    SetCaption(kIdleCaption);
    SetPointer(TPointerShape::Arrow);
    FullRedraw();
    ShowEntityCount();
}

void TEditSession::FirstPointClick(int x, int y)
{
    FirstPoint = World(x, y);
    // Appended piece by piece: GCC 12 reports a false overlap (-Wrestrict) at
    // -O3 for a literal followed by a temporary string.
    std::string label = "[";
    label += FormatInt(FirstPoint.X);
    label += ',';
    label += FormatInt(FirstPoint.Y);
    label += ']';
    // Drawn straight onto the canvas, 2 pixels below the click, with the pen and font the last
    // redraw left.
    canvas_.TextOut(x, y + 2, label);
    listener_->PictureChanged();
    SetCaption(PhaseCaption(EditOperation, "druhý"));
    PrevPointer = {x, y};
    EditState = esSecondPoint;
}

void TEditSession::PickClick(int x, int y)
{
    const int hit = HitTest(x, y);
    // A click near no vertex is ignored, and the pick state stays.
    if (hit < 1) return;
    MarkedEntity = hit;
    if (RefuseCopyAtCapacity()) return;

    if (EditOperation != eoDelete && EditOperation != eoColor) SetCaption(PhaseCaption(EditOperation, "první"));
    SetPointer(TPointerShape::CrossHair);
    EditState = esFirstPoint;

    if (MarkedEntity == 1 && EditOperation != eoCopy && CopyFirst) {
        // A copying twin on the main object works on a fresh copy of it.
        scene_.CopySlot(1);
        // The fresh copy is taken to be slot EntityCount. CopyFirst is dropped so that the second
        // point does not copy again.
        MarkedEntity = scene_.EntityCount;
        CopyFirst = false;
    }
    // Any other non-copy operation on slot 1 is refused; a plain copy of the main object goes on
    // to the point phases.
    if (MarkedEntity == 1 && EditOperation != eoCopy) {
        prompts_.Error(kMainObjectRefusal);
        EndOperation();
        EditOperation = eoNone;
        return;
    }
    if (EditOperation == eoDelete) {
        SetPointer(TPointerShape::Arrow);
        DeleteMarkedEntity();
    } else if (EditOperation == eoColor) {
        SetPointer(TPointerShape::Arrow);
        ColourMarkedEntity();
    } else {
        // Point-driven operations stop here and wait in esFirstPoint for the first point.
        return;
    }
    EndOperation();
    EditOperation = eoNone;
    ShowEntityCount();
}

void TEditSession::DeleteMarkedEntity()
{
    // Live slots stay contiguous: the last slot moves into the hole, is then reset, and the count
    // drops. Example: with 5 live slots, deleting slot 3 copies slot 5 into slot 3, keeping slot
    // 3's user probability, resets slot 5 and leaves 4.
    const int last = scene_.EntityCount;
    if (last == 2) prompts_.Information("Byl smazán poslední objekt ve scéně.");
    if (MarkedEntity != last) CopyIntoSlot(scene_, last, MarkedEntity);
    scene_.ResetSlot(last, false);
    scene_.EntityCount = last - 1;
}

void TEditSession::ColourMarkedEntity()
{
    TEntity& entity = scene_.Entities[MarkedEntity];
    // The dialog's result is optional; an empty result keeps the colour and shows a message.
    if (const auto colour = prompts_.ChooseColour(entity.Color))
        entity.Color = *colour;
    else
        prompts_.Message("Chyba při zobrazení dialogu pro změnu barvy objektu");
}

void TEditSession::DrawMainObjectClick(TMouseButton button, int x, int y)
{
    if (button == TMouseButton::Left) {
        // The cap is checked before AddVertex, so a refused click adds nothing and leaves the
        // rubber line state as it was.
        if (scene_.VertexCount >= kMaxVertices) {
            prompts_.Warning(kVertexCapacityWarning);
            return;
        }
        const TIntPoint world = World(x, y);
        scene_.AddVertex(world.X, world.Y);
        listener_->VertexCountChanged(FormatInt(scene_.VertexCount));
        RubberLineActive = true;
        LastVertexPixel = {x, y};
        PrevPointer = {x, y};
        // The rubber line that led here stays on the picture as the new edge.
    } else if (button == TMouseButton::Right) {
        // The right button ends drawing. Fewer than 3 vertices only brings a warning; the polygon
        // is kept.
        RubberLineActive = false;
        PrevPointer = {x, y};
        DrawRubberLine(LastVertexPixel, PrevPointer);
        listener_->PictureChanged();
        EditState = esIdle;
        if (scene_.VertexCount < 3)
            prompts_.Warning(
                "Hlavní objekt obsahuje málo vrcholů!\r\n"
                "Pro lepší editaci je vhodné nakreslit nový základní objekt.");
        FullRedraw();
        SetPointer(TPointerShape::Arrow);
        SetCaption(kIdleCaption);
    }
    // Runs for every button, so after any click in drawing mode slot 1 counts as live.
    if (scene_.EntityCount < 1) scene_.EntityCount = 1;  // the main object's own slot becomes live
    ShowEntityCount();
}

// Returns the highest slot that maps any main-object vertex to within 8 world units of the click
// in both X and Y, or -1 when none does. Example: a click at (100, 50) hits an image at (108, 42)
// but not one at (109, 50). Slot 1 is tested through its own map.
int TEditSession::HitTest(int x, int y) const
{
    const TIntPoint click = World(x, y);
    int hit = -1;
    for (int k = 1; k <= scene_.EntityCount; ++k) {
        for (int j = 1; j <= scene_.VertexCount; ++j) {
            const TIntPoint image = RoundedImageOf(scene_.Entities[k], scene_.VertexX[j], scene_.VertexY[j]);
            if (std::llabs(static_cast<long long>(click.X) - image.X) < 9 &&
                std::llabs(static_cast<long long>(click.Y) - image.Y) < 9)
                hit = k;  // the highest slot wins
        }
    }
    return hit;
}

// A copy into a scene whose slots are all live is refused before anything
// changes: warning, then the operation ends.
bool TEditSession::RefuseCopyAtCapacity()
{
    // Applies only when the operation would add a slot (a plain copy or a copying twin) and
    // EntityCount has reached kMaxSlots.
    if (!(EditOperation == eoCopy || CopyFirst) || scene_.EntityCount < kMaxSlots) return false;
    prompts_.Warning(kSlotCapacityWarning);
    EndOperation();
    EditOperation = eoNone;
    return true;
}

// Redraws before the state returns to idle; callers reset EditOperation themselves.
void TEditSession::EndOperation()
{
    SetCaption(kIdleCaption);
    SetPointer(TPointerShape::Arrow);
    FullRedraw();
    EditState = esIdle;
}

void TEditSession::Image1MouseMove(int x, int y)
{
    const TIntPoint world = World(x, y);
    // The world position is reported on every move, in any state, padded to width 5.
    listener_->PointerPositionChanged(FormatInt(world.X, 5), FormatInt(world.Y, 5));
    if (EditState == esDrawMainObject) {
        if (!RubberLineActive) return;
        // Redrawing the old line in NotXor erases it before the new one is drawn.
        DrawRubberLine(LastVertexPixel, PrevPointer);
        PrevPointer = {x, y};
        DrawRubberLine(LastVertexPixel, PrevPointer);
        listener_->PictureChanged();
        return;
    }
    if (EditState != esSecondPoint) return;

    // Both outlines are computed before anything is drawn, so a float fault
    // cannot leave half of a not-xor pair on the picture.
    const TEntity& marked = scene_.Entities[MarkedEntity];
    const TIntPoint previous = PrevPointer;
    const TIntPoint pointer{x, y};
    TEditParameters parameters = Parameters;
    // Parameters are derived twice from the same copy: first for the previous pointer, to rebuild
    // the outline now on the picture, then for the current pointer. Only the second result is
    // stored, at the end.
    OperationParameter(EditOperation, FirstPoint, previous, parameters);
    PreviewOutline(EditOperation, marked, scene_, FirstPoint, previous, parameters, previousOutline_);
    OperationParameter(EditOperation, FirstPoint, pointer, parameters);
    PreviewOutline(EditOperation, marked, scene_, FirstPoint, pointer, parameters, currentOutline_);

    const TIntPoint firstPixel{FirstPoint.X + kOriginX, FirstPoint.Y + kOriginY};
    DrawRubberLine(firstPixel, previous);
    PrevPointer = pointer;
    DrawRubberLine(firstPixel, pointer);

    canvas_.SetPenColour(kPreviewColour);
    // For the flag-using operations, the first move after a pick has nothing to erase, because
    // BeginEntityOperation cleared PreviewDrawn.
    if (!OperationUsesPreviewFlag() || PreviewDrawn) DrawOutline(previousOutline_);
    if (OperationUsesPreviewFlag()) PreviewDrawn = true;
    DrawOutline(currentOutline_);
    Parameters = parameters;
    listener_->PictureChanged();
}

// Only the mirrors, the rotation and the skews know whether their previous
// preview is on the picture; the others always erase the previous one.
bool TEditSession::OperationUsesPreviewFlag() const
{
    switch (EditOperation) {
    case eoMirrorS:
    case eoMirrorX:
    case eoMirrorY:
    case eoRotate:
    case eoSkewX:
    case eoSkewY: return true;
    default: return false;
    }
}

void TEditSession::DrawRubberLine(TIntPoint from, TIntPoint to)
{
    canvas_.SetPenMode(PenMode::NotXor);
    canvas_.SetPenWidth(1);
    canvas_.SetPenColour(kRubberLineColour);
    canvas_.Line(from.X, from.Y, to.X, to.Y);
}

void TEditSession::DrawOutline(const std::vector<TIntPoint>& outline)
{
    // An empty outline draws nothing; otherwise the polygon is closed back to its first point.
    if (outline.empty()) return;
    canvas_.SetPenMode(PenMode::NotXor);
    canvas_.SetPenWidth(1);
    canvas_.MoveTo(outline[0].X, outline[0].Y);
    for (const TIntPoint& p : outline) canvas_.LineTo(p.X, p.Y);
    canvas_.LineTo(outline[0].X, outline[0].Y);
}

void TEditSession::SetCaption(const std::string& caption)
{
    caption_ = caption;
    listener_->CaptionChanged(caption_);
}

void TEditSession::SetPointer(TPointerShape shape)
{
    pointer_ = shape;
    listener_->PointerShapeChanged(shape);
}

void TEditSession::ShowEntityCount() { listener_->EntityCountChanged(FormatInt(scene_.EntityCount)); }

}  // namespace tramelo
