#include "platform/Translations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace tarnwell {

namespace {

QString points(int n)
{
    return QCoreApplication::translate("ChartSummary", "%1: %n point(s), at most %2", nullptr, n);
}

// The catalogue the programs carry gives English its plural forms, whatever the
// system's language.
TEST(TranslationsTest, EnglishPluralFormsComeFromTheCatalogue)
{
    ASSERT_EQ(points(2), "%1: 2 point(s), at most %2") << "nothing installed yet";
    installTranslations(*QCoreApplication::instance());
    EXPECT_EQ(points(1), "%1: 1 point, at most %2");
    EXPECT_EQ(points(3), "%1: 3 points, at most %2");
    EXPECT_EQ(points(0), "%1: 0 points, at most %2");
    EXPECT_EQ(QCoreApplication::translate("Mark", "marked for deletion"), "marked for deletion")
        << "a text without a plural stays as written";
}

} // namespace

} // namespace tarnwell
