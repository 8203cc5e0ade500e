// The two meals of the day, each worth 50 stamina.
#include "base/Clock.h"
#include "screens/activities/Activities.h"
#include "screens/activities/Pages.h"

namespace vesk {
namespace {

// The values are the server's `span`.
enum class Meal { None, Noon = 10001, Evening = 10002 };

// Each span includes its first hour and leaves out its last: 12:00 to 13:59 is noon, 18:00 to
// 19:59 is evening, and 14:00 is already none. The hour comes from the server's time, put through
// the clock's local time.
Meal mealOfThisHour() {
    const int hour = client().services.clock.localTime(getServerTime()).hour;
    if (hour >= 12 && hour < 14) return Meal::Noon;
    return hour >= 18 && hour < 20 ? Meal::Evening : Meal::None;
}

// The picture and the button follow one state, set through serve(). The timer only ever puts a
// meal on the table; within this page it is the reply to eat() that takes it away.
class MealPage : public View {
public:
    MealPage() : View("activities/ui_p16_03") {
        onTap("eatChicken", [this] { eat(); });
        serve(isMealWaiting());
        // A meal on the table stays there, also beyond its hours.
        every(1, [this] {
            if (isMealWaiting()) serve(true);
        });
    }

private:
    void serve(bool served) {
        show("chickenPic", served);
        button("eatChicken").setEnabled(served);
    }

    void eat() {
        // The meal is judged at the tap and not when it was served. One left on the table until
        // 14:05 gives None here, and no request goes out.
        const Meal meal = mealOfThisHour();
        if (meal == Meal::None) return;
        request(*this, endpoint::eatChicken, {{"span", static_cast<int>(meal)}}, [this](const ReplyEnvelope& reply) {
            // This has to come before the next tick, which asks isMealWaiting() again and would
            // serve the meal anew if the daily record did not yet show it as eaten.
            setGlobalData(reply.data);
            serve(false);
            autoDialog("恭喜你获得50点体力");
        });
    }
};

}  // namespace

// Each meal has its own flag in the daily record, and only the flag of the meal now running
// counts: at 13:00 a noon meal already eaten gives false, whatever the evening's flag says. The
// page calls this when it is built and every second after.
bool isMealWaiting() {
    const VariableDailyInfo& today = global().variableDailyInfo;
    const Meal meal = mealOfThisHour();
    return (meal == Meal::Noon && !today.getChickenMoon()) || (meal == Meal::Evening && !today.getChickenDark());
}

activities::Page activities::createActivitieEat(Node&) {
    return std::make_unique<MealPage>();
}

}  // namespace vesk
