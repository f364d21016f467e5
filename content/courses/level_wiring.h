#pragma once

namespace content::courses {

// Connects the course items to the parts of the game above them that have been built: the
// HUD's gold, floating texts and tutorial panels. The player's controller and the win
// popup plug into the same seams when they land.
void InstallLevelSeams();

}  // namespace content::courses
