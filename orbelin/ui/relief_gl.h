#pragma once
// The relief's OpenGL 1.1 calls, shared by the window's relief view and the
// off-screen renderer. Every function expects a current compatibility context.

namespace orbelin {

struct ReliefMesh;
struct MapView;

unsigned InitReliefGl();  // state, then a fresh display-list name
void DeleteReliefList(unsigned list);
void SetReliefViewport(int width, int height);  // the whole surface
// The perspective: 30 degrees and aspect 1 for a square frame (see
// ReliefProjectionFor for the others).
void CompileRelief(unsigned list, const ReliefMesh& mesh, double fieldOfViewY = 30.0, double aspect = 1.0);
// Clears, places the camera of the view, calls the list and finishes.
void DrawRelief(unsigned list, const MapView& view);

}  // namespace orbelin
