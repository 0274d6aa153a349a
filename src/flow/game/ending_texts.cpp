// The story pages of the six endings and the pictures they show. Every ending opens on picture (0, 0);
// the five endings of a normal win share their first page.
#include "flow/game/ending.h"

namespace {

// Shared first page of the five normal-win endings. picCol stays -1, so only the opening picture
// (0, 0) shows, which RunEndingPass fades in at 5 alpha per total frame and has full from frame 51
// on. No line is red.
const EndingPage kVictory = {{
    "The enemy corporation has been wiped out.",
    "Its factories and fortresses lie burning in the dust,",
    "its chief is dead, and the artificial minds that served",
    "him have been torn apart, circuit by circuit.",
}};

// The trailing values fill picCol, picRow, picFadesIn and redLine in declaration order, and any
// left out keep their defaults. Here cell (1, 0), the atlas rectangle x 150..300, y 0..400, fades
// in over the opening picture at 5 alpha per page frame, reaching 255 on frame 51.
const EndingPage kDefault2 = {{
                                  "Back home, the board of our own company all but",
                                  "celebrated. Then a single enemy craft slipped through",
                                  "the defences and struck at the heart of headquarters,",
                                  "taking its revenge in one last, desperate dive.",
                              },
                              1, 0, true};

// Last page of the default ending. Cell (2, 0) covers the opening picture at full alpha from its
// first frame, and redLine 1 writes the second line in red.
const EndingPage kDefault3 = {{
                                  "The Bolvane turned back, but came too late to intercept.",
                                  "BOTH COMPANIES NOW LIE IN RUIN.",
                                  "Of all who fought in this war, only the pilots",
                                  "of the Bolvane remain.",
                              },
                              2, 0, false, 1};

// Every ship ending has the same shape: its first own page cross-fades its cell in, and its
// second, the last page, shows its cell at once and carries the closing line and the fade to
// black.
const EndingPage kShip1a = {{
                                "With the last monster burning behind her, the pilot",
                                "of the GAIA-3 set her craft down on a quiet plain",
                                "and listened as its engines slowly fell silent.",
                                "For a long while she did not move at all.",
                            },
                            3, 0, true};

const EndingPage kShip1b = {{
                                "Then she climbed out of the cockpit and walked away",
                                "without looking back. Her company, her orders and",
                                "her war stayed behind her in the grass.",
                                "What lies ahead of her, nobody can say.",
                            },
                            4, 0};

const EndingPage kShip2a = {{
                                "The radio of the EREBUS-AT3 crackled back to life:",
                                "\"Mission complete. Return to headquarters at once.\"",
                                "The pilot read the order twice, then turned his craft",
                                "toward home, as he had always done.",
                            },
                            5, 0, true};

// Row 1 starts again at column 0, so this cell is x 0..150, y 400..800 of the atlas.
const EndingPage kShip2b = {{
                                "He does not know what waits for him there:",
                                "a medal, a new war, or a quiet end.",
                                "But as the sun rose over the ruins, he allowed",
                                "himself a little hope.",
                            },
                            0, 1};

const EndingPage kShip3a = {{
                                "As the last monster came apart, its dying blast tore",
                                "through the hull of the OUREA-WNI. Its pilot fought",
                                "the controls until the very end, but the craft",
                                "fell burning from the sky.",
                            },
                            1, 1, true};

const EndingPage kShip3b = {{
                                "The wreck was found days later, far from any road.",
                                "His employer mourned the loss of its finest pilot",
                                "and of the machine that no one else could fly.",
                                "His name is now carved on the hangar wall.",
                            },
                            2, 1};

const EndingPage kShip4a = {{
                                "The pilot of the TARTARUS-I looked down at the",
                                "smoking ruins and saw nothing worth returning to:",
                                "only new masters, new wars and new orders.",
                                "His rage grew colder with every passing second.",
                            },
                            3, 1, true};

const EndingPage kShip4b = {{
                                "He opened the last protected channel of his craft",
                                "and typed in the self-destruct code by hand.",
                                "For one moment the sky burned brighter than the war.",
                                "Then there was nothing left of him at all.",
                            },
                            4, 1};

// Opening page of the DEATH ending, which has its own first page instead of kVictory. With no cell
// of its own, it shows only the opening picture.
const EndingPage kDeath1 = {{
    "Against all odds, the pilot survived the onslaught",
    "and destroyed the last of the enemy's monsters.",
    "But the enemy's chief had one final order left",
    "to give before he died.",
}};

// Second and last page of the DEATH ending, so RunPage adds the UNAVOIDABLE DEATH closing line
// here. Cell (5, 1) is x 750..900, y 400..800, shown at once.
const EndingPage kDeath2 = {{
                                "Every facility he owned was set to self-destruct.",
                                "The blasts rolled over cities, seas and mountains",
                                "until the whole world was burning at once.",
                                "Nothing remains on Earth.",
                            },
                            5, 1};

// Indexed by ending number - 1.
const EndingStory kStories[6] = {
    {3, {&kVictory, &kDefault2, &kDefault3}},
    {3, {&kVictory, &kShip1a, &kShip1b}},
    {3, {&kVictory, &kShip2a, &kShip2b}},
    {3, {&kVictory, &kShip3a, &kShip3b}},
    {3, {&kVictory, &kShip4a, &kShip4b}},
    {2, {&kDeath1, &kDeath2, nullptr}},
};

}  // namespace

// Clamps the number into the table: 0, negatives or 7 and above give index 0, the default story,
// while ENDING_DEATH (6) gives index 5. That entry's third page pointer is null, but RunEndingPass
// only visits pages 1 to pageCount, which is 2 there.
const EndingStory& EndingStoryFor(int ending) {
    if (ending < ENDING_DEFAULT || ending > ENDING_DEATH) ending = ENDING_DEFAULT;
    return kStories[ending - 1];
}
