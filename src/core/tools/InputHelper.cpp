/*
 * Tests typed text against a fixed or a given pattern; every check goes through Success, which
 * compiles its pattern anew on each call.
 */
#include "core/tools/InputHelper.h"

#include "core/tools/Regex.h"

namespace QXGAME {

bool InputHelper::Success(std::string_view content, std::string_view regexExpress) {
    return QXBoard::Regex(regexExpress).IsMatch(content);
}

bool InputHelper::CheckEmailFormat(std::string_view content) {
    return Success(content, R"([\w!#$%&'*+/=?^_`{|}~-]+(?:\.[\w!#$%&'*+/=?^_`{|}~-]+)*)"
                            R"(@(?:[\w](?:[\w-]*[\w])?\.)+[\w](?:[\w-]*[\w])?)");
}

// The leading letter counts too, so the pattern spans 6 to 17 characters.
bool InputHelper::CheckPasswordFormat(std::string_view content) {
    return Success(content, R"(^[a-zA-Z]\w{5,16}$)");
}

bool InputHelper::CheckPhoneFormat(std::string_view content) {
    return Success(content, "^([0-9]{6,11})$");
}

}  // namespace QXGAME
