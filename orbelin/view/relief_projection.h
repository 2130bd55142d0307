#pragma once
// How the relief fits a frame that is not square without being stretched:
// the relief of a square frame of the shorter side, seen through a
// perspective whose aspect is the frame's, widened along the longer side.
// A square frame gets exactly the relief and the 30-degree view it always had.

namespace orbelin {

struct ReliefProjection {
    double fieldOfViewY = 30.0;  // degrees, for gluPerspective
    double aspect = 1.0;         // width / height
    int meshWidth = 0;           // the frame size the mesh is built for
    int meshHeight = 0;
};

ReliefProjection ReliefProjectionFor(int frameWidth, int frameHeight);

}  // namespace orbelin
