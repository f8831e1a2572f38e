-- Table1 of the bill database "Brindacore" for SQLite (the SQLite3 ODBC driver).
-- One row per bill of one meter for one bill month. Readers take a row's
-- values by position, so the columns must stay in this order.
CREATE TABLE IF NOT EXISTS Table1 (
    ID                INTEGER PRIMARY KEY AUTOINCREMENT,
    MeterNo           VARCHAR(50),
    BillCycle         DATE,
    BillNumber        VARCHAR(50),
    DueDate           VARCHAR(50),
    PymtDate          VARCHAR(50),
    SupplyVoltage     DOUBLE PRECISION,
    Mtr_rent          DOUBLE PRECISION,
    Open_read         DOUBLE PRECISION,
    Close_read        DOUBLE PRECISION,
    MF_kWh            DOUBLE PRECISION,
    MF_MD             DOUBLE PRECISION,
    ContractDemand    DOUBLE PRECISION,
    MD_kW             DOUBLE PRECISION,
    MD_kVA            DOUBLE PRECISION,
    Hours_Tot         DOUBLE PRECISION,
    Hours_intr        DOUBLE PRECISION,
    Hours_Rbt         DOUBLE PRECISION,
    Trfz              DOUBLE PRECISION,
    Units_Dom         DOUBLE PRECISION,
    Units_Ind         DOUBLE PRECISION,
    Units_Com         DOUBLE PRECISION,
    Units_cons        DOUBLE PRECISION,
    Units_Exmp        DOUBLE PRECISION,
    IndDuty_rate      DOUBLE PRECISION,
    DomDuty_rate      DOUBLE PRECISION,
    Int_rate          DOUBLE PRECISION,
    Avail_rate        DOUBLE PRECISION,
    PF                DOUBLE PRECISION,
    LF                DOUBLE PRECISION,
    Enr_chg           DOUBLE PRECISION,
    LF_penalty        DOUBLE PRECISION,
    Dmd_penalty       DOUBLE PRECISION,
    Rbt_Pay_dt        DOUBLE PRECISION,
    Net_Charge        DOUBLE PRECISION,
    Int_chg           DOUBLE PRECISION,
    Int_chg_Dom       DOUBLE PRECISION,
    Tot_Enr_ch        DOUBLE PRECISION,
    Duty_Dom_Interim  DOUBLE PRECISION,
    Duty_Ind_Interim  DOUBLE PRECISION,
    Duty_Com_Interim  DOUBLE PRECISION,
    Duty_Net_Intr     DOUBLE PRECISION,
    Duty_Ind          DOUBLE PRECISION,
    Duty_Dom          DOUBLE PRECISION,
    Duty_Com          DOUBLE PRECISION,
    Duty_net          DOUBLE PRECISION,
    Avail_comp        DOUBLE PRECISION,
    delay_surch       DOUBLE PRECISION,
    Tot_Bill          DOUBLE PRECISION,
    Prod_Te           DOUBLE PRECISION,
    SpEnCons          DOUBLE PRECISION,
    Trans_Loading     DOUBLE PRECISION,
    Trans_kVA         DOUBLE PRECISION,
    kVAr_pres         DOUBLE PRECISION,
    kVAr_Ideal        DOUBLE PRECISION
);

-- The duplicate check of Save Record and every bill query look bills up by
-- meter and bill month; without this index each of them reads the whole table.
CREATE INDEX IF NOT EXISTS Table1_MeterNo_BillCycle ON Table1 (MeterNo, BillCycle);

-- The all-bills list is read a page at a time in the order of the bill
-- number with A-Z folded to a-z, compared as bytes, then the ID: this index
-- holds that order, so a page is read from it instead of sorting the table.
-- The expression must stay the one of the list's ORDER BY.
CREATE INDEX IF NOT EXISTS Table1_BillNumberOrder ON Table1 (coalesce(BillNumber, '') COLLATE NOCASE, ID);

-- Save Record writes the bill month as text, the month name, a blank and the
-- four-digit year ("March 2004"); the bill queries compare BillCycle with the
-- first day of a month. SQLite keeps such a text as it stands, so the row is
-- given that first day here, in the form the ODBC driver reads as a date.
CREATE TRIGGER IF NOT EXISTS Table1_BillCycleMonth AFTER INSERT ON Table1
WHEN NEW.BillCycle GLOB '[A-Za-z]* [0-9][0-9][0-9][0-9]'
BEGIN
    UPDATE Table1
       SET BillCycle = substr(NEW.BillCycle, -4) || '-' ||
           CASE lower(substr(NEW.BillCycle, 1, length(NEW.BillCycle) - 5))
               WHEN 'january' THEN '01' WHEN 'february' THEN '02' WHEN 'march' THEN '03'
               WHEN 'april' THEN '04' WHEN 'may' THEN '05' WHEN 'june' THEN '06'
               WHEN 'july' THEN '07' WHEN 'august' THEN '08' WHEN 'september' THEN '09'
               WHEN 'october' THEN '10' WHEN 'november' THEN '11' WHEN 'december' THEN '12'
           END || '-01'
     WHERE ID = NEW.ID
       AND lower(substr(NEW.BillCycle, 1, length(NEW.BillCycle) - 5)) IN
           ('january', 'february', 'march', 'april', 'may', 'june', 'july', 'august',
            'september', 'october', 'november', 'december');
END;

-- One bill per meter and bill month: the database itself refuses a second
-- one, also when two users save the same bill at once (each passing the
-- program's check before the other writes). A table that already holds two
-- bills of one meter and month is left as it is: the SELECT names the meters,
-- months and IDs that stand twice, the CREATE then fails and changes nothing,
-- and the program keeps working on that table with its own check. Run the
-- script again once only one bill of each stands. These are the script's
-- last statements, so that everything above has been added either way.
SELECT 'Meter ' || MeterNo || ', bill month ' || BillCycle || ': bills ' || group_concat(ID, ', ')
       || ' stand more than once; the key of one bill per meter and month is not added.'
  FROM (SELECT MeterNo, BillCycle, ID FROM Table1 ORDER BY ID)
 GROUP BY MeterNo, BillCycle
HAVING count(*) > 1 AND MeterNo IS NOT NULL AND BillCycle IS NOT NULL
 ORDER BY MeterNo, BillCycle;
CREATE UNIQUE INDEX IF NOT EXISTS Table1_OneBillPerMonth ON Table1 (MeterNo, BillCycle);
