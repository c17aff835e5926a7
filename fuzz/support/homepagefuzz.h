#pragma once

class FrmFengmian;

// The home page for the targets that fuzz it.
namespace fuzz {

// Builds the home page over the installation in folder() (module number 5,
// data folder tkdata/, record folder ksdata/; the caller writes the files):
// the shared state as start-up leaves it, notices and links answered by
// stand-ins. The page is created once and rebuilt in place for every later
// input, as after a deletion: the same build, without making and destroying
// its hundreds of widgets each time.
FrmFengmian *buildHomePage();

} // namespace fuzz
