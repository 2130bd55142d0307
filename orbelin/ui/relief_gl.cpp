/*
 * Wraps the relief's fixed-function OpenGL. InitReliefGl sets culling and reserves a display list,
 * CompileRelief records the mesh's quads into that list, and DrawRelief replays it from the view's
 * camera.
 */
#include "ui/relief_gl.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "view/map_view.h"
#include "view/relief_mesh.h"

namespace orbelin {

namespace {

void EnableFaces()
{
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Clockwise corners face the viewer, and quads wound the other way are culled.
    glFrontFace(GL_CW);
}

}  // namespace

unsigned InitReliefGl()
{
    EnableFaces();
    return glGenLists(1);
}

void DeleteReliefList(unsigned list)
{
    if (list != 0) glDeleteLists(list, 1);
}

void SetReliefViewport(int width, int height) { glViewport(0, 0, width, height); }

void CompileRelief(unsigned list, const ReliefMesh& mesh, double fieldOfViewY, double aspect)
{
    EnableFaces();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(fieldOfViewY, aspect, 1.0, 10.0);
    glNewList(list, GL_COMPILE);
    glBegin(GL_QUADS);
    const std::size_t corners = mesh.CornerCount();
    for (std::size_t k = 0; k < corners; ++k) {
        // Corner k takes four colour bytes and three coordinates, so both arrays are read in step.
        glColor4ubv(&mesh.colours[4 * k]);
        glVertex3fv(&mesh.positions[3 * k]);
    }
    glEnd();
    glEndList();
}

void DrawRelief(unsigned list, const MapView& view)
{
    // The colours' fourth byte is no opacity; keep the picture opaque so a
    // copy of it (composited or saved) shows the colours and not black.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The translation is issued before the rotations, so the relief turns about its own origin
    // first and then moves out to the view's distance.
    glTranslatef(0.0f, 0.0f, static_cast<float>(view.distance));
    glRotatef(static_cast<float>(view.angleX), 1.0f, 0.0f, 0.0f);
    glRotatef(static_cast<float>(view.angleY), 0.0f, 1.0f, 0.0f);
    glCallList(list);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glFinish();
}

}  // namespace orbelin
