/*
 * Two scene-clearing commands, each guarded the same way. If there is nothing to remove it refuses
 * with an error. Otherwise it asks for confirmation and clears the scene only on a yes. The return
 * value says whether the scene changed.
 */
#include "model/delete_all_commands.h"

namespace tramelo {

bool DeleteAllObjectsCommand(TScene& scene, TPrompts& prompts)
{
    // Refused when EntityCount is under 2. The command below needs only one entity.
    if (scene.EntityCount < 2) {
        prompts.Error("Ve scéně neexistuje objekt, který lze smazat!");
        return false;
    }
    // A "no" leaves the scene untouched and returns false, the same as a refusal.
    if (!prompts.Confirm("Opravdu si přejete smazat VŠECHNY objekty ve scéně?")) return false;
    scene.DeleteAllObjects();
    return true;
}

bool DeleteAllIncludingMainCommand(TScene& scene, TPrompts& prompts)
{
    if (scene.EntityCount <= 0) {
        prompts.Error("Scéna je již prázdná!");
        return false;
    }
    if (!prompts.Confirm("Opravdu si přejete smazat VŠECHNY objekty včetně základního objektu?")) return false;
    scene.DeleteAllIncludingMain();
    return true;
}

}  // namespace tramelo
