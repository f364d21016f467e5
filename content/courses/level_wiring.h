#pragma once

namespace content::courses {

// Connects the course items to the player's controller and to the parts of the game above
// them that have been built: the HUD's gold, floating texts and tutorial panels. The win
// popup and the chest challenge plug into the same seams when they land.
void InstallLevelSeams();

}  // namespace content::courses
