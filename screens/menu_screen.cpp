/*
 * Builds the menu from one background picture and three invisible click zones. It decides nothing
 * itself: the load event and each zone's click go straight to the handlers passed in.
 */
#include "screens/menu_screen.h"

#include "screens/click_zone.h"

namespace screens {

MenuScreen::MenuScreen(const Handlers& handlers)
    : Form({.caption = kProgramName,
            .client = {12000_tw, 9000_tw},
            .background = {L"MENU_PICTURE"},
            .icon = engine::Icon{L"PROGRAM"}}),
      Label1(*this, ClickZone({4080_tw, 1560_tw, 4095_tw, 1575_tw})),
      Label2(*this, ClickZone({4080_tw, 3720_tw, 3975_tw, 1575_tw})),
      Label1_(*this, kExitZone) {
  Load.Bind(handlers.start_up);
  Label1.Click.Bind(handlers.open_addition);
  Label2.Click.Bind(handlers.open_subtraction);
  Label1_.Click.Bind(handlers.exit_all);
}

}  // namespace screens
