#pragma once
// The two commands that empty the scene, with their refusals and questions.
// Neither touches the document file name.
#include "model/prompts.h"
#include "model/scene.h"

namespace tramelo {

// "S&mazání všech objektů": every entity goes, the main object stays.
// True when the scene changed (the windows then refresh the counters and redraw).
bool DeleteAllObjectsCommand(TScene& scene, TPrompts& prompts);
// "Smazání všech objektů včetně &hlavního": the main object goes too.
bool DeleteAllIncludingMainCommand(TScene& scene, TPrompts& prompts);

}  // namespace tramelo
