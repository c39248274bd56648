#pragma once

class Tdmod;

// Results of the open show as the scoring windows leave them: for every
// live entry and every obedience class it is entered in, a result with a
// score made up from its place in the table (most qualify, every seventh
// is NQ, every eleventh absent), run-off marks on equal scores left blank,
// and the four placings of each class. Returns the number of results.
int addSampleResults(Tdmod& data);
