<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ChartSummary</name>
    <message numerus="yes">
        <source>%1: %n point(s), at most %2</source>
        <translation>
            <numerusform>%1: %n point, at most %2</numerusform>
            <numerusform>%1: %n points, at most %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Mark</name>
    <message>
        <source>marked for deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blacklisted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>friend</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::AboutBox</name>
    <message>
        <source>Unable to start web browser. Make sure you have it properly set-up on your system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to contact us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bust a spam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch your browser to Velmora Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommend to a friend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frustrated by junk e-mail? Click the cartoon figure above to &apos;bust&apos; a spam and relieve some tension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to check your version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::ActivityChartWindow</name>
    <message>
        <source>Day of week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour of day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day by day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top 10 Spam Domains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top 10 Spammers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email traffic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spam Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here after changing the mailbox to view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the dates to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this chart as PNG or SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this table as comma-separated values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints on graph scroll/zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print this page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to Tarnwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph Zoom/Navigation Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left click and drag mouse from upper left to lower right to zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right click and drag mouse to move graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left click and drag mouse from lower right to upper left to reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not print the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the image file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save chart as image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export table as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The activity log file does not exist!  Either you have cleared/deleted the activity log or you have not yet begun to use Tarnwell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open Activity log file for reading!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::ActivityLogPage</name>
    <message>
        <source>Store results in activity log file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use the name of the log file AS IS (no changes)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically pick a new name every &amp;month? (i.e. Jan98.txt, Feb98.txt, ...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically pick a new name every &amp;quarter? (Q1_98.txt, Q2_98.txt, ...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View &amp;Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spams have been deleted up till now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open log file. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you answer Yes, you will lose any statistics related to this log file. Really clear out log file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Really reset spam counter?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep a copy of deleted messages for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 (keep none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies are kept in the recycle bin (Settings &amp; Stats, Recycle bin) and removed when they are older; 0 keeps none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::ActivityStatistics</name>
    <message>
        <source>All mailboxes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::AutomaticPage</name>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwell can run unattended and may delete e-mail without confirmation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check e-mail manually (preferred setting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check e-mail unattended or automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These options only apply if checking e-mail manually.  They do not apply when e-mail is checked automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When deleting messages interactively, ask for confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After deleting spam, launch e-mail program if there is e-mail to read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If no mail is on the server, exit after checking e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for mail every </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete spam automatically from all mailboxes - no confirmation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play this sound file if there is e-mail on the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat the alarm until keypress or mouse click?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for sound file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>But delete nothing from a mailbox where more than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of the messages are marked,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>if it holds at least</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>messages: show them and sound the alarm instead (100 % never stops)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most of a mailbox that may be deleted unattended, in per cent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewest messages a mailbox holds for that limit to apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::BlackListPage</name>
    <message>
        <source>Re-building list ... stand by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not locate the known spammer blacklist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is an editable list of the e-mail addresses and domain names of known spammers collected from various public sources on the internet.   You may add or delete from this list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare e-mail with this list of known spammers. Will be marked with :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known spammers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spammers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::CertificateDialog</name>
    <message>
        <source>Untrusted certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trust this certificate for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::ConnectionPage</name>
    <message>
        <source>Specify a default connection to the internet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &apos;none&apos; if you do not want Tarnwell to dial in to the internet or are using a cable modem or high speed connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None - is the preferred setting.  Connect to the internet first before running Tarnwell.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::CounterPanel</name>
    <message>
        <source>Reset counter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::CountrySuffixDialog</name>
    <message>
        <source>Internet WWW Country Suffixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country suffixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may block e-mail from a particular country by selecting one from the list above.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::DateRangeDialog</name>
    <message>
        <source>Select Date Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a date range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>during the previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::DesktopSession</name>
    <message>
        <source>The demo could not be started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::GeneralSettingsDialog</name>
    <message>
        <source>General settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mailboxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just a warning that you selected to automatically delete marked messages without confirmation.  It is possible to OVER delete by using this setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit and restart for the Start Up changes to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A mailbox name contains the at sign (@). In most cases it does not belong there: the mailbox is your user name on the mail server, as in &quot;jsmith&quot; rather than &quot;jsmith@example.com&quot;. If your provider is set up that way, this is fine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AOL, Hotmail, Outlook.com and Yahoo web-mail accounts, and web-mail accounts in general, are not supported. Tarnwell works with POP mail servers only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: There appears to be a mismatched set of quotes in the mail program path/name.  You will not be able to launch to your email client.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::HeaderRuleDialog</name>
    <message>
        <source>Header characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The E-mail header characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If text in the e-mail header line follows any of these patterns it will be marked for deletion since it looks like a potential spam.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sender address does not match the &apos;Reply-to&apos; address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &apos;To&apos; address does not contain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sender address equals the &apos;To&apos; address field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check if case matters (upper/lower)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For Mailbox:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1) %2 - server %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check &amp;mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;question mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark message with :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block out a country</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::HelpDesk</name>
    <message>
        <source>Unable to open help file - tarnwell.hlp.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::HelpWindow</name>
    <message>
        <source>Tarnwell Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwell Help - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::ImportDialog</name>
    <message>
        <source>Import new keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import spam keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A quick way to enter new SPAM subject keywords is to paste them into the box above or type them in.  They should be entered one per line.  This will allow you to quickly expand the number of keywords that Tarnwell searches for.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::KeptMessageViewer</name>
    <message>
        <source>Contents of e-mail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::LineChartPage</name>
    <message>
        <source>Depth of the lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::MailProgramPage</name>
    <message>
        <source>Mail program path/name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find mail program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch mail program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear mail path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: the mail of AOL, Hotmail and Yahoo online accounts is not supported. Tarnwell works with POP3 mailboxes only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::MailboxesPage</name>
    <message>
        <source>How Tarnwell reaches the server:
  pop.example.net or pop.example.net:PORT - encrypted: the server must offer STLS (port 110),
      or port 995 is encrypted from the first byte
  pop3s://pop.example.net[:PORT] - encrypted from the first byte (port 995 unless given)
  pop3://pop.example.net[:PORT] - NOT encrypted: your password is sent in clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name/Mailbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mailbox </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check mailbox %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POP Server of mailbox %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not encrypted: your password and mail are sent in clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name/Mailbox of mailbox %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password of mailbox %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwell needs the name of your POP server (for example pop.example.net), your user name on that server and the password you use to get your mail. Your internet service provider can give you all three.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection is encrypted unless the server is written as pop3://SERVER (then the password is sent in clear, marked by a warning sign); pop3s://SERVER encrypts from the first byte, for port 995.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mailboxes without a check mark will not be checked for e-mail.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::MainButtonPanel</name>
    <message>
        <source>Tarnwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the messages waiting in your mailbox and judge each one (C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings &amp;&amp; Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mailboxes, spam rules, statistics, about and help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mark msgs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark or unmark the selected messages for deletion (M, or double click)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete marked msgs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the marked messages on the server (D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Auto mark msgs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Judge every message again by your rules; your own marks are replaced (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset all marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove every mark from the list (R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Launch e-mail program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start your e-mail program (L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Tarnwell (X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the window; Tarnwell keeps running in the system tray (X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop what is running now (X)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::MarkChoice</name>
    <message>
        <source>Note: Only messages with a check mark will be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::MessageListView</name>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::NonEnglishPage</name>
    <message>
        <source>Typically messages which include a majority of non-English language characters in the subject or sender fields will be spam.  Tarnwell can identify these messages as spam.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These messages include the Asian character sets.  Example: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for non-English characters within the subject and sender fields?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If NON-ENGLISH characters are found, mark the message with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;check mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;question mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::RecycleBinWindow</name>
    <message>
        <source>Recycle bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies of the messages Tarnwell deleted on your servers, newest first. Open one in your mail program to get it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete for good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Empty bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail messages (*.eml);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message could not be saved to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recycle bin could not be changed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recycle bin could not be emptied: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a message in the list first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open the message. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Really delete %1 kept message(s) for good?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Really empty the recycle bin? Every kept message is deleted for good.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept messages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::RuleTablePage</name>
    <message>
        <source>&amp;Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move item up one row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move item down one row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::SenderRuleDialog</name>
    <message>
        <source>Sender characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sender characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the sender matches the distinguishing characteristics below it will be marked for deletion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sender&apos;s e-mail/domain address (as viewed on the main screen):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An e-mail address includes the domain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The domain is after the @ symbol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All numbers looks like: 40417720@example.net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half numbers looks like: kx5593w2@example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;check mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;question mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark message with :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block out a country</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::SensitivityDialog</name>
    <message>
        <source>Non-English Language Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard printable ASCII values for the English language character set are from decimal 32 to 128.  If you receive legitimate messages that contain accented characters adjust the selection below to avoid marking good e-mail messages as spam.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one character is Non-English (most restrictive)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One third (33%) or more of the characters are Non-English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One half (50%) or more of the characters are Non-English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two thirds (67%) or more of the characters are Non-English</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::SizePage</name>
    <message>
        <source>Note: Only messages with a check mark will be deleted.  The question mark is to notify you of a potential spam message to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the message size is smaller than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the message size is larger than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bytes, 
then mark the message with a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>question</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::SpellingPage</name>
    <message>
        <source>Check for mispelled english words and numbers on the SUBJECT line?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If at least</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 word is mispelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 words are mispelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 words are mispelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the last word is mispelled then</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the subject ends with a single letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the subject ends with a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mark the message with a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;check mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;question mark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::StartUpPage</name>
    <message>
        <source>Start Tarnwell up in the system tray?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::StatisticsEntryDialog</name>
    <message>
        <source>Activity Log Statistics for Tarnwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwell Activity Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open existing activity log:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity log files (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location of Tarnwell activity log file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::SubjectRuleDialog</name>
    <message>
        <source>Subject line options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Subject line characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If text in the subject line follows any of these patterns it will be marked for deletion since it looks like a potential spam.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The subject line:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check if case matters (upper/lower)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check &amp;mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;question mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark message with :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::TfrmFileSearch</name>
    <message>
        <source>File Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to search for another file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files found: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Source</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::TfrmMailSearch</name>
    <message>
        <source>Search for mail program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select your mail program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::TfrmMain</name>
    <message>
        <source>Right click for more options, double click to mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwell - eliminate junk e-mail!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The demo mailbox could not be restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The demo mailbox holds all its messages again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No system tray on this desktop: Tarnwell stays a window.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::TfrmMarkForDeletion</name>
    <message>
        <source>Mark e-mail for deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark these messages to delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always &amp;delete mail with these particular subject headings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Always delete mail from these particular senders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Always delete mail with these real names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::TfrmOptionsMain</name>
    <message>
        <source>Spam Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only accept e-mail from senders on the White List (very restrictive)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid Domains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::TfrmRetrieving</name>
    <message>
        <source>Retrieving messages ... standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieving ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mailbox:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::TfrmSplash</name>
    <message>
        <source>Tarnwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting up - checking your settings ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::TfrmViewHeader</name>
    <message>
        <source>View Selected Headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::TfrmWhichMailbox</name>
    <message>
        <source>Which Mail Box?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which mailbox do you wish to check?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mailbox not selected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::TrayIcon</name>
    <message>
        <source>Check e-mail for spam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch e-mail program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable automatic check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable automatic check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help/Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwell (right click)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::ValidDomainsPage</name>
    <message>
        <source>Tarnwell can check the &quot;reply-to&quot; field for valid domain names.  Often invalid domain names are good indicators that the e-mail is indeed junk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The domain name is the part of an e-mail address after the at sign: in jo.bloggs@example.com it is example.com.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: This operation can be quite slow!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for valid domain names within the senders e-mail address?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the domain name is invalid or unknown mark the message with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;check mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;question mark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::VersionCheckDialog</name>
    <message>
        <source>Check to see if you have the latest version and also check for news about Tarnwell.  For this to work properly you need to have a live connection to the Internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t open web browser for home page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Check for Tarnwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>News about Tarnwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check version now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goto update page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::WelcomePanel</name>
    <message>
        <source>Welcome to Tarnwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwell looks into your POP3 mailbox before your mail program downloads anything, marks the junk by your rules and deletes it on the server.

Set up your mailbox to begin, or try the demo first: a mailbox of forty messages, served by Tarnwell itself, with rules that catch its spam.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up a mailbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try the demo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::WhiteListRuleDialog</name>
    <message>
        <source>Accept e-mail from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always accept e-mail when:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The explicit e-mail address is:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The domain name is:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the whole e-mail address, for example: ann.friend@example.org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The domain is the part after the &apos;@&apos; symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check if case matters (upper/lower)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an image to easily associate an incoming e-mail from a friend or mailing list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture for this friend&apos;s e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ambulance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>runner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>smiley</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three dots</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwell::WidgetPrompter</name>
    <message>
        <source>Tarnwell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
