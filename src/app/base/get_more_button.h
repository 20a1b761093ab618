#pragma once
// "Get More!": opens the product web site's downloads page, where more
// skins, themes and pictures are offered, in the desktop's browser.
namespace brindale {
class ProgramSettings;
}
namespace brindale::moviebutton {
class MovieButton;
}

namespace brindale::app {

class SkinnedWindow;

moviebutton::MovieButton* MakeGetMoreButton(SkinnedWindow& window, const ProgramSettings& settings);

}  // namespace brindale::app
