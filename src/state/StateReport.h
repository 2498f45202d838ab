#pragma once

// Adds the "gameManager" and "store" sections to the runner's report: every row of the
// state table with the instance's playerIndex, and every pair of the store in memory with
// its value unscrambled.
void registerStateReport();
