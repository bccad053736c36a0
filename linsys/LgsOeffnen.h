// What the main window's menu item "Lineares Gleichungssystem (LGS)" and its toolbar button "LGS" run.
#pragma once

// Shuts and empties the whole grid, empties the size box and both messages, and shows LGSn modal.
void LGSOeffnen();
