// The program as a teacher or a script starts it.

#include "MasterProcess.h"
#include "WireClient.h"
#include "core/CoreParameters.h"
#include "core/CoreValuePacker.h"
#include "qt/Eventually.h"
#include "server/WireText.h"

#include <QTcpServer>

#include <csignal>
#include <filesystem>
#include <gmock/gmock-matchers.h>

using namespace phial;
using phial::test::MasterProcess;
using phial::test::WireClient;
using testing::HasSubstr;
using testing::StartsWith;

namespace
{

class MasterProgramTest : public testing::Test
{
protected:
    /// Runs the program to its end, without asking for the usual ports.
    int run(QStringList arguments, const QByteArray& input = {})
    {
        if (!arguments.contains(QStringLiteral("--port"))) {
            arguments << QStringLiteral("--port") << QStringLiteral("0");
        }
        return master_.run(arguments << QStringLiteral("--udp") << QStringLiteral("0"), input);
    }

    void submit(WireClient& client, double points, StringView name)
    {
        const String package =
            CoreValuePacker::Pack({points, 10.0, u"Salze", CoreParameters().Pack(), name, u"PC7", u"login"});
        EXPECT_EQ(client.ask(requestText(u"RESULTS", u"SUBMIT", package)), u"008:OK");
        EXPECT_EQ(client.ask(requestText(u"SALZE", u"SUBMIT", package)), u"008:1");
    }

    phial::test::TemporaryFolder folder_;
    MasterProcess master_{folder_};
};

TEST_F(MasterProgramTest, TakesCommandsUntilItIsTold)
{
    EXPECT_EQ(run({}, "app Molmasse\nset WELCOMEMESSAGE Hello\npupils\nquit\napp none\n"), 0);
    EXPECT_THAT(master_.ranOutput(),
                HasSubstr("Chosen: Molmasse\nWELCOMEMESSAGE = Hello\nNobody is logged on.\n"));
    EXPECT_EQ(run({QStringLiteral("--app"), QStringLiteral("none")}, "set\nquit\n"), 0);
    EXPECT_THAT(master_.ranOutput(), HasSubstr("WELCOMEMESSAGE = Hello\n"));
}

TEST_F(MasterProgramTest, ShowsAndExportsWhatIsStoredAlsoBesideAMasterThatRuns)
{
    ASSERT_TRUE(master_.start()) << master_.output();
    WireClient client(master_.port());
    client.ask(u"SERVER::LOGON::Anna");
    submit(client, 7.5, u"Anna");

    const QString csv = QString::fromStdString((folder_.native() / "9a.csv").string());
    EXPECT_EQ(run({QStringLiteral("--results"), QStringLiteral("--highscore"), QStringLiteral("Salze"),
                   QStringLiteral("--pupils"), QStringLiteral("--events"), QStringLiteral("--export"), csv}),
              0);
    EXPECT_THAT(master_.ranOutput(), HasSubstr("Anna  PC7       Salze     7,5     10  2"));
    EXPECT_THAT(master_.ranOutput(), HasSubstr("1     Anna  PC7       7,5     10  Salze"));
    EXPECT_THAT(master_.ranOutput(), HasSubstr("Anna  127.0.0.1"));
    EXPECT_THAT(master_.ranOutput(), HasSubstr("There are no events yet.\nWritten: " + csv.toStdString()));
    EXPECT_THAT(folder_.read("9a.csv"), HasSubstr(";7,5;10;"));
}

TEST_F(MasterProgramTest, GoesOnWhenAScriptHasNothingMoreToSay)
{
    QProcess process;
    process.setProcessEnvironment(MasterProcess::environmentIn(folder_));
    process.start(QStringLiteral(PHIAL_MASTER),
                  {QStringLiteral("--data"), QString::fromStdString(folder_.native().string()),
                   QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--udp"),
                   QStringLiteral("0")});
    process.write("app Molmasse\n");
    process.closeWriteChannel();
    QByteArray output;
    while (!output.contains("Chosen") && process.waitForReadyRead(30000)) {
        output += process.readAll();
    }
    const QByteArray port = output.mid(output.indexOf("port ") + 5);
    WireClient client(port.left(port.indexOf('.')).toUShort());
    EXPECT_EQ(client.ask(u"SERVER::GAMEIDENT::"), u"008:Molmasse");
    process.kill();
    process.waitForFinished();
}

TEST_F(MasterProgramTest, SaysPlainlyThatThePortIsTaken)
{
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress(QHostAddress::LocalHost)));
    const QString port = QString::number(other.serverPort());
    EXPECT_EQ(run({QStringLiteral("--port"), port}), 4);
    EXPECT_EQ(master_.ranOutput(), "master: port " + port.toStdString() +
                                       " is in use already; is a master running? --port takes another one\n");
}

TEST_F(MasterProgramTest, TwoMastersDoNotShareADatabase)
{
    ASSERT_TRUE(master_.start()) << master_.output();
    EXPECT_EQ(run({QStringLiteral("--app"), QStringLiteral("Molmasse")}), 3);
    EXPECT_THAT(master_.ranOutput(), StartsWith("master: another master is using "));
}

TEST_F(MasterProgramTest, SettingsChangeWhileItRuns)
{
    ASSERT_TRUE(master_.start()) << master_.output();
    WireClient client(master_.port());
    EXPECT_EQ(client.ask(u"PROPERTIES::GET::TEMPO"), u"008:ERROR");
    EXPECT_EQ(run({QStringLiteral("--set"), QStringLiteral("TEMPO=3"), QStringLiteral("--app"),
                   QStringLiteral("molmasse"), QStringLiteral("--settings")}),
              0);
    EXPECT_EQ(master_.ranOutput(), "TEMPO = 3\nChosen: Molmasse\nTEMPO = 3\n");
    EXPECT_TRUE(phial::test::eventually([&] { return client.ask(u"PROPERTIES::GET::TEMPO") == u"008:3"; }));
    EXPECT_EQ(client.ask(u"SERVER::GAMEIDENT::"), u"008:Molmasse");
}

TEST_F(MasterProgramTest, KnowsTheAppsThatAreInstalled)
{
    EXPECT_EQ(run({QStringLiteral("--app"), QStringLiteral("Molmase"), QStringLiteral("--settings")}), 0);
    EXPECT_EQ(master_.ranOutput(), "Mind: there is no learning app \"Molmase\" on this computer.\n"
                                   "Those known are:\n  Formeln  Formel-Trainer\n"
                                   "  Molmasse  Molmassen-Trainer\n"
                                   "  Puzzle  Elemente-Puzzle\n"
                                   "Chosen: Molmase\nNothing is set.\n");
}

TEST_F(MasterProgramTest, ClosesTheDatabaseWhenTheSystemWantsItToEnd)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ASSERT_TRUE(master_.start()) << master_.output();
        WireClient client(master_.port());
        const String event =
            CoreValuePacker::Pack({u"Start", CoreParameters().Pack(), u"Anna", u"PC7", u"anna"});
        for (int number = 0; number < 50; ++number) {
            client.send(requestText(u"EVENT", u"ADD", event));
        }
        ASSERT_TRUE(phial::test::eventually([&] { return !client.answers().empty(); }));
        EXPECT_TRUE(folder_.has("master.sqlite-wal"));
        EXPECT_EQ(master_.end(signal), 0);
        EXPECT_FALSE(folder_.has("master.sqlite-wal")) << "merged into the database";
        EXPECT_FALSE(folder_.has("master.sqlite.lock"));
    }
}

TEST_F(MasterProgramTest, OnlyItsUserReadsWhatAKilledOneLeaves)
{
    ASSERT_TRUE(master_.start()) << master_.output();
    WireClient client(master_.port());
    submit(client, 5, u"Anna");
    master_.kill();
    using std::filesystem::perms;
    for (const char* name : {"master.sqlite", "master.sqlite-wal", "master.sqlite-shm"}) {
        EXPECT_EQ(std::filesystem::status(folder_.native() / name).permissions(),
                  perms::owner_read | perms::owner_write)
            << name;
    }
}

TEST_F(MasterProgramTest, ADamagedDatabaseIsKeptAndSaid)
{
    folder_.write("master.sqlite", "a letter");
    EXPECT_EQ(run({QStringLiteral("--set"), QStringLiteral("A=B"), QStringLiteral("--results")}), 0);
    EXPECT_THAT(master_.ranOutput(), StartsWith("master: the database is damaged and is kept as "));
    EXPECT_EQ(folder_.read("master.sqlite.damaged"), "a letter");
}

TEST_F(MasterProgramTest, RefusesWhatMakesNoSense)
{
    EXPECT_EQ(run({QStringLiteral("--dance")}), 2);
    EXPECT_EQ(master_.ranOutput(), "master: unknown option --dance; --help lists all\n");
    EXPECT_EQ(run({QStringLiteral("--listen"), QStringLiteral("school")}), 2);
    EXPECT_THAT(master_.ranOutput(), HasSubstr("master: this is no address: school\n"));
    EXPECT_EQ(run({QStringLiteral("--database"), QStringLiteral("mysql://host/db")}), 2);
    EXPECT_EQ(run({QStringLiteral("--set"), QStringLiteral("SCREENNAMES=perhaps")}), 1);
    EXPECT_EQ(master_.ranOutput(), "SCREENNAMES can be yes or no.\n");
}

TEST_F(MasterProgramTest, LooksIntoNothingWhereNothingIsStored)
{
    EXPECT_EQ(run({QStringLiteral("--results")}), 3);
    EXPECT_THAT(master_.ranOutput(), StartsWith("master: still empty: "));
    EXPECT_FALSE(folder_.has("master.sqlite"));
}

TEST_F(MasterProgramTest, RemembersItsDatabaseButNoPassword)
{
    const QString place = QString::fromStdString((folder_.native() / "elsewhere.sqlite").string());
    QProcess process;
    const auto start = [&](const QStringList& arguments) {
        process.setProcessEnvironment(MasterProcess::environmentIn(folder_));
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(PHIAL_MASTER), arguments);
        EXPECT_TRUE(process.waitForFinished());
        return process.exitCode();
    };
    EXPECT_EQ(start({QStringLiteral("--database"), place, QStringLiteral("--remember"),
                     QStringLiteral("--set"), QStringLiteral("A=B"), QStringLiteral("--results")}),
              0);
    EXPECT_TRUE(folder_.has("elsewhere.sqlite"));
    EXPECT_EQ(start({QStringLiteral("--results")}), 0); // from there
    EXPECT_EQ(start({QStringLiteral("--remember"), QStringLiteral("--database"),
                     QStringLiteral("postgresql://lehrer:geheim@host/db")}),
              2);
    EXPECT_EQ(start({QStringLiteral("--results")}), 0);
}

TEST_F(MasterProgramTest, HelpsInTheLanguageOfTheDesktop)
{
    QProcess process;
    QProcessEnvironment environment = MasterProcess::environmentIn(folder_);
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PHIAL_MASTER), {QStringLiteral("--help")});
    EXPECT_TRUE(process.waitForFinished());
    EXPECT_THAT(process.readAll().toStdString(), HasSubstr("Der Master für den Unterricht"));
}

} // namespace
