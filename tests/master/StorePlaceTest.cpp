#include "master/StorePlace.h"

#include <gtest/gtest.h>

using namespace phial::master;

namespace
{

TEST(StorePlace, AnythingThatIsNoUrlIsAFile)
{
    const auto place = parseStorePlace("data/Klasse 9a.sqlite");
    ASSERT_TRUE(place);
    EXPECT_FALSE(place->isServer());
    EXPECT_EQ(place->file, "data/Klasse 9a.sqlite");
}

TEST(StorePlace, AServerWithAllItsParts)
{
    const auto place = parseStorePlace("postgresql://lehrer:ge%3Aheim@db.schule.de:5433/klasse%209a");
    ASSERT_TRUE(place);
    EXPECT_TRUE(place->isServer());
    EXPECT_EQ(place->host, "db.schule.de");
    EXPECT_EQ(place->port, 5433);
    EXPECT_EQ(place->user, "lehrer");
    EXPECT_EQ(place->password, "ge:heim");
    EXPECT_EQ(place->database, "klasse 9a");
    EXPECT_EQ(place->shown(), "postgresql://db.schule.de:5433/klasse 9a");
}

TEST(StorePlace, AServerBehindALocalSocket)
{
    const auto place = parseStorePlace("postgres:///phial?host=/var/run/postgresql&port=5434");
    ASSERT_TRUE(place);
    EXPECT_EQ(place->host, "/var/run/postgresql");
    EXPECT_EQ(place->port, 5434);
    EXPECT_EQ(place->user, "");
}

TEST(StorePlace, WhatIsIncompleteOrUnknownIsRefused)
{
    for (const char* text : {"", "mysql://host/db", "postgresql://host", "postgresql://host/",
                             "postgresql://host:x/db", "postgresql://host:0/db", "postgresql://host:99999/db",
                             "postgresql:///db?sslmode=x", "postgresql:///db?port="}) {
        EXPECT_FALSE(parseStorePlace(text)) << text;
    }
}

} // namespace
