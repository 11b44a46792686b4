<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>game</name>
    <message>
        <source>Passa turno</source>
        <translation>End turn</translation>
    </message>
    <message>
        <source>Crea Squadra</source>
        <translation>Create team</translation>
    </message>
    <message>
        <source>Carica Squadra</source>
        <translation>Load team</translation>
    </message>
    <message>
        <source>Gioca</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Resetta STAT</source>
        <translation>Reset STATS</translation>
    </message>
    <message>
        <source>Casuali</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Attacco fisico : Il mago usa questo attacco quando è adiacente al nemico e non vuole sprecare mana</source>
        <translation>Physical attack : The wizard uses this attack when next to the enemy and not wanting to waste mana</translation>
    </message>
    <message>
        <source>Meditazione : Ripristina una % dei punti mana del mago</source>
        <translation>Meditation : Restores a % of the wizard&apos;s mana points</translation>
    </message>
    <message>
        <source>Posizione difensiva : Garantisce l&apos;assorbimento di una piccola % di eventuale danno subito ma non costa mana.</source>
        <translation>Defensive stance : Absorbs a small % of any damage taken but costs no mana.</translation>
    </message>
    <message>
        <source>Spinta : Utile per spingere un nemico adiacente dentro una trappola o un fosso!</source>
        <translation>Push : Handy for pushing an adjacent enemy into a trap or a pit!</translation>
    </message>
    <message>
        <source>Scatto : Permette di muoversi di 2 caselle in piu&apos; oltre al normale movimento</source>
        <translation>Dash : Lets the wizard move 2 cells more than its normal movement</translation>
    </message>
    <message>
        <source>Attacco magico di base : 5 Mp    5-10 Danno base  Raggio di azione 4</source>
        <translation>Basic magic attack : 5 Mp    5-10 Base damage  Range 4</translation>
    </message>
    <message>
        <source>Scudo Magico : Respinge le magie di attacco dirette sul proprio mago . 10 MP ogni turno che lo scudo rimane attivo.</source>
        <translation>Magic shield : Repels attack spells aimed at your wizard . 10 MP for every turn the shield stays up.</translation>
    </message>
    <message>
        <source>Accumulazione (Carica) : Aumenta il danno di 1 della successiva magia lanciata</source>
        <translation>Build-up (Charge) : Raises the damage of the next spell cast by 1</translation>
    </message>
    <message>
        <source> Freccia di fuoco : 10 Mp    15-20 Danno base  Raggio di azione 4</source>
        <translation> Fire arrow : 10 Mp    15-20 Base damage  Range 4</translation>
    </message>
    <message>
        <source>Spada di fuoco : 10 Mp  - Aumenta il danno fisico del bastone del mago di 2 in modo permanente</source>
        <translation>Fire sword : 10 Mp  - Raises the physical damage of the wizard&apos;s staff by 2 for good</translation>
    </message>
    <message>
        <source>Teletrasporto : 50 mp - Puoi spostarti dove vuoi in qualsiasi punto della mappa in modo istantaneo</source>
        <translation>Teleport : 50 mp - Move at once to any point of the map you like</translation>
    </message>
    <message>
        <source>Pietra magica : 10 Mp    12-17 Danno base  Raggio di azione 4</source>
        <translation>Magic stone : 10 Mp    12-17 Base damage  Range 4</translation>
    </message>
    <message>
        <source>Pelle di pietra : 20 mana - Aggiunge al mago 3 punti di resistenza permanente ai danni fisici</source>
        <translation>Stone skin : 20 mana - Gives the wizard 3 points of lasting resistance to physical damage</translation>
    </message>
    <message>
        <source>Mago del fuoco</source>
        <translation>Fire wizard</translation>
    </message>
    <message>
        <source>Mago del cielo</source>
        <translation>Sky wizard</translation>
    </message>
    <message>
        <source>Mago della terra</source>
        <translation>Earth wizard</translation>
    </message>
    <message>
        <source>Mago del mare</source>
        <translation>Sea wizard</translation>
    </message>
    <message>
        <source>Non hai abbastanza mana!!!</source>
        <translation>You don&apos;t have enough mana!!!</translation>
    </message>
    <message>
        <source>Sei gia&apos; al max del mana!!!</source>
        <translation>Your mana is already full!!!</translation>
    </message>
    <message>
        <source>Punti Vita : HP . Se arrivano a 0 il vostro mago è morto!</source>
        <translation>Hit points : HP . If they reach 0 your wizard is dead!</translation>
    </message>
    <message>
        <source>Punti Mana : MP . Servono per lanciare le magie... senza mana il mago non puo&apos; lanciare magie.. è consigliabile meditare se questo valore è prossimo allo zero.</source>
        <translation>Mana points : MP . Spells need them... without mana the wizard cannot cast spells.. meditating is wise when this value is close to zero.</translation>
    </message>
    <message>
        <source>Resistenza Fisica (Robustezza) : Indica quanto è resistente il mago agli attacchi fisici. Piu&apos; è alto il valore meno danno fisico subira&apos; il mago.</source>
        <translation>Physical resistance (Toughness) : How well the wizard resists physical attacks. The higher the value, the less physical damage the wizard takes.</translation>
    </message>
    <message>
        <source>Resistenza Magica : Indica quanto è resistente il mago agli attacchi magici. Piu&apos; è alto il valore meno danno da magia subira&apos; il mago.</source>
        <translation>Magic resistance : How well the wizard resists magic attacks. The higher the value, the less magic damage the wizard takes.</translation>
    </message>
    <message>
        <source>Formazione gruppo</source>
        <translation>Party creation</translation>
    </message>
    <message>
        <source>Se Mi Vedi è un BUG!</source>
        <translation>If you see me it is a BUG!</translation>
    </message>
    <message>
        <source>Tocca alla
%1</source>
        <translation>Now playing:
%1</translation>
    </message>
    <message>
        <source>Squadra %1</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <source>Zorvalis - partita in rete</source>
        <translation>Zorvalis - online match</translation>
    </message>
    <message>
        <source>Squadra 1 (host). Codice d&apos;invito:</source>
        <translation>Team 1 (host). Invitation code:</translation>
    </message>
    <message>
        <source>Squadra 2 (ospite).</source>
        <translation>Team 2 (guest).</translation>
    </message>
    <message>
        <source>Collegamento al broker…</source>
        <translation>Connecting to the broker…</translation>
    </message>
    <message>
        <source>Collegamento perso: nuovo tentativo…</source>
        <translation>Connection lost: trying again…</translation>
    </message>
    <message>
        <source>In attesa dell&apos;host…</source>
        <translation>Waiting for the host…</translation>
    </message>
    <message>
        <source>Tocca a te.</source>
        <translation>Your turn.</translation>
    </message>
    <message>
        <source>In attesa dell&apos;avversario…</source>
        <translation>Waiting for the opponent…</translation>
    </message>
    <message>
        <source>Tocca all&apos;avversario.</source>
        <translation>The opponent&apos;s turn.</translation>
    </message>
    <message>
        <source>Collegamento chiuso: messaggio non valido dall&apos;avversario.</source>
        <translation>Connection closed: an invalid message from the opponent.</translation>
    </message>
    <message>
        <source>Partita interrotta: le due partite divergono al comando %1.</source>
        <translation>Match stopped: the two games differ at command %1.</translation>
    </message>
    <message>
        <source>Vince la squadra 1!</source>
        <translation>Team 1 wins!</translation>
    </message>
    <message>
        <source>Vince la squadra 2!</source>
        <translation>Team 2 wins!</translation>
    </message>
    <message>
        <source>Pareggio!</source>
        <translation>Draw!</translation>
    </message>
    <message>
        <source>Cronaca (L)</source>
        <translation>Battle log (L)</translation>
    </message>
    <message>
        <source>Cronaca della battaglia</source>
        <translation>Battle log</translation>
    </message>
    <message>
        <source>FUORI</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>Passa turno: tocca alla squadra %1</source>
        <translation>Turn passed: team %1 to play</translation>
    </message>
    <message>
        <source>%1 cade in una trappola: %2</source>
        <translation>%1 falls into a trap: %2</translation>
    </message>
    <message>
        <source>%1 colpisce %2 con la magia: %3</source>
        <translation>%1 hits %2 with magic: %3</translation>
    </message>
    <message>
        <source>%1 colpisce %2: %3</source>
        <translation>%1 hits %2: %3</translation>
    </message>
    <message>
        <source>%1 è fuori dal campo</source>
        <translation>%1 is off the field</translation>
    </message>
    <message>
        <source>%1 è morto</source>
        <translation>%1 is dead</translation>
    </message>
    <message>
        <source>%1 PV</source>
        <translation>%1 HP</translation>
    </message>
    <message>
        <source>la creatura evocata</source>
        <translation>the summoned creature</translation>
    </message>
    <message>
        <source>mago %1</source>
        <translation>wizard %1</translation>
    </message>
    <message>
        <source>Freccia di fuoco</source>
        <translation>Fire arrow</translation>
    </message>
    <message>
        <source>Spada di fuoco</source>
        <translation>Fire sword</translation>
    </message>
    <message>
        <source>Teletrasporto</source>
        <translation>Teleport</translation>
    </message>
    <message>
        <source>Pietra magica</source>
        <translation>Magic stone</translation>
    </message>
    <message>
        <source>Pelle di pietra</source>
        <translation>Stone skin</translation>
    </message>
    <message>
        <source>Evocazione</source>
        <translation>Summoning</translation>
    </message>
    <message>
        <source>Corpo</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Mente</source>
        <translation>Mind</translation>
    </message>
    <message>
        <source>Spirito</source>
        <translation>Spirit</translation>
    </message>
    <message>
        <source>Robustezza</source>
        <translation>Toughness</translation>
    </message>
    <message>
        <source>Res. magica</source>
        <translation>Magic res.</translation>
    </message>
    <message>
        <source>Cappello</source>
        <translation>Hat</translation>
    </message>
    <message>
        <source>Cappello da mago :Mp +10</source>
        <translation>Wizard&apos;s hat : MP +10</translation>
    </message>
    <message>
        <source>Vestito</source>
        <translation>Robe</translation>
    </message>
    <message>
        <source>Tunica del mago :Mp +10</source>
        <translation>Wizard&apos;s tunic : MP +10</translation>
    </message>
    <message>
        <source>Staffa</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>Bacchetta di ferro : Hp +5</source>
        <translation>Iron wand : HP +5</translation>
    </message>
    <message>
        <source>Statistiche di base</source>
        <translation>Base statistics</translation>
    </message>
    <message>
        <source>Talenti e caratteristiche speciali</source>
        <translation>Talents and special traits</translation>
    </message>
    <message>
        <source>Inventario ed equipaggiamento</source>
        <translation>Inventory and equipment</translation>
    </message>
    <message>
        <source>Nome :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Difesa Fisica</source>
        <translation>Physical defence</translation>
    </message>
    <message>
        <source>Difesa Magica</source>
        <translation>Magic defence</translation>
    </message>
    <message>
        <source>Attacco fisico</source>
        <translation>Physical attack</translation>
    </message>
    <message>
        <source>Attacco magico</source>
        <translation>Magic attack</translation>
    </message>
    <message>
        <source>Punti disponibili  :</source>
        <translation>Points left  :</translation>
    </message>
    <message>
        <source>Razza del mago</source>
        <translation>Wizard&apos;s race</translation>
    </message>
    <message>
        <source>Umano - 100HP 50MP</source>
        <translation>Human: 100 HP, 50 MP</translation>
    </message>
    <message>
        <source>Elfo - 80HP 70MP</source>
        <translation>Elf: 80 HP, 70 MP</translation>
    </message>
    <message>
        <source>Goblin - 120HP 30MP</source>
        <translation>Goblin: 120 HP, 30 MP</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Mago del Fuoco</source>
        <translation>Fire wizard</translation>
    </message>
    <message>
        <source>Mago del Cielo</source>
        <translation>Sky wizard</translation>
    </message>
    <message>
        <source>Mago dell&apos;Acqua</source>
        <translation>Water wizard</translation>
    </message>
    <message>
        <source>Mago della Terra</source>
        <translation>Earth wizard</translation>
    </message>
    <message>
        <source>Mago dell&apos;Etere</source>
        <translation>Ether wizard</translation>
    </message>
    <message>
        <source>Mago dell&apos;illusione</source>
        <translation>Illusion wizard</translation>
    </message>
    <message>
        <source>Mago dell&apos;Ombra</source>
        <translation>Shadow wizard</translation>
    </message>
    <message>
        <source>Inventario</source>
        <translation>Inventory</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Attacco fisico</source>
        <translation>Physical attack</translation>
    </message>
    <message>
        <source>Arma il colpo: premi poi un nemico accanto al mago. Costa l&apos;azione, non il mana.</source>
        <translation>Arms the strike: then press an enemy next to the wizard. Costs the action, not mana.</translation>
    </message>
    <message>
        <source>Posizione difensiva</source>
        <translation>Defensive stance</translation>
    </message>
    <message>
        <source>Il mago si difende: +5 alla resistenza fisica. Costa l&apos;azione.</source>
        <translation>The wizard guards: +5 physical resistance. Costs the action.</translation>
    </message>
    <message>
        <source>Scatto</source>
        <translation>Dash</translation>
    </message>
    <message>
        <source>Un passo in più a ogni pressione; finiti i passi, l&apos;azione è usata.</source>
        <translation>One more step each press; once the steps run out, the action is used.</translation>
    </message>
    <message>
        <source>Accumulazione (Carica)</source>
        <translation>Build-up (Charge)</translation>
    </message>
    <message>
        <source>+1 al danno di ogni magia successiva del mago. Costa l&apos;azione.</source>
        <translation>+1 to the damage of every later spell of the wizard. Costs the action.</translation>
    </message>
    <message>
        <source>Meditazione</source>
        <translation>Meditation</translation>
    </message>
    <message>
        <source>Ridà un decimo del mana massimo. Costa l&apos;azione.</source>
        <translation>Gives back a tenth of the most mana. Costs the action.</translation>
    </message>
    <message>
        <source>Spinta</source>
        <translation>Push</translation>
    </message>
    <message>
        <source>Arma la spinta: premi poi un mago accanto per spingerlo di una casella, magari in una trappola.</source>
        <translation>Arms the push: then press a wizard next to yours to push it one cell, into a trap perhaps.</translation>
    </message>
    <message>
        <source>Attacco magico di base</source>
        <translation>Basic magic attack</translation>
    </message>
    <message>
        <source>Serve almeno 10 mana. Arma un proiettile: premi poi un nemico entro 4 caselle. Costa 5 mana all&apos;impatto.</source>
        <translation>Needs 10 mana at least. Arms a projectile: then press an enemy within 4 cells. Costs 5 mana when it hits.</translation>
    </message>
    <message>
        <source>Scudo Magico</source>
        <translation>Magic shield</translation>
    </message>
    <message>
        <source>Respinge le magie dirette al mago. Costa 10 mana e l&apos;azione.</source>
        <translation>Repels spells aimed at the wizard. Costs 10 mana and the action.</translation>
    </message>
    <message>
        <source>Freccia di fuoco</source>
        <translation>Fire arrow</translation>
    </message>
    <message>
        <source>Proiettile: premi poi un nemico entro 4 caselle. 10 mana.</source>
        <translation>Projectile: then press an enemy within 4 cells. 10 mana.</translation>
    </message>
    <message>
        <source>Spada di fuoco</source>
        <translation>Fire sword</translation>
    </message>
    <message>
        <source>+1 al corpo e +5 al danno del colpo, per sempre. 10 mana e l&apos;azione.</source>
        <translation>+1 body and +5 strike damage, for good. 10 mana and the action.</translation>
    </message>
    <message>
        <source>Teletrasporto</source>
        <translation>Teleport</translation>
    </message>
    <message>
        <source>Serve 50 mana: premi poi una casella libera qualsiasi.</source>
        <translation>Needs 50 mana: then press any free cell.</translation>
    </message>
    <message>
        <source>Pietra magica</source>
        <translation>Magic stone</translation>
    </message>
    <message>
        <source>Pelle di pietra</source>
        <translation>Stone skin</translation>
    </message>
    <message>
        <source>+5 alla resistenza fisica e +1 al danno delle magie. 20 mana e l&apos;azione.</source>
        <translation>+5 physical resistance and +1 spell damage. 20 mana and the action.</translation>
    </message>
    <message>
        <source>Evocazione</source>
        <translation>Summoning</translation>
    </message>
    <message>
        <source>Serve 20 mana: premi poi una casella libera accanto al mago e vi appare un golem.</source>
        <translation>Needs 20 mana: then press a free cell next to the wizard and a golem appears there.</translation>
    </message>
    <message>
        <source>Magia del mare</source>
        <translation>Sea spell</translation>
    </message>
    <message>
        <source>Non fa nulla.</source>
        <translation>Does nothing.</translation>
    </message>
    <message>
        <source>Punti Vita</source>
        <translation>Hit points</translation>
    </message>
    <message>
        <source>A 0 il mago muore e lascia il campo.</source>
        <translation>At 0 the wizard dies and leaves the board.</translation>
    </message>
    <message>
        <source>Punti Mana</source>
        <translation>Mana points</translation>
    </message>
    <message>
        <source>Pagano le magie; la meditazione li ridà.</source>
        <translation>They pay for spells; meditation gives them back.</translation>
    </message>
    <message>
        <source>Resistenza Fisica</source>
        <translation>Physical resistance</translation>
    </message>
    <message>
        <source>Si toglie dal danno dei colpi.</source>
        <translation>Taken off the damage of strikes.</translation>
    </message>
    <message>
        <source>Resistenza Magica</source>
        <translation>Magic resistance</translation>
    </message>
    <message>
        <source>Si toglie dal danno delle magie.</source>
        <translation>Taken off the damage of spells.</translation>
    </message>
    <message>
        <source>Due giocatori si passano il mouse o la tastiera: ciascuno comanda quattro maghi. La squadra 1 ha l&apos;anello pieno blu sotto i piedi, la squadra 2 l&apos;anello rosso tratteggiato.</source>
        <translation>Two players share the mouse or the keyboard: each commands four wizards. Team 1 stands on a solid blue ring, team 2 on a dashed red ring.</translation>
    </message>
    <message>
        <source>Premi un tuo mago per sceglierlo: le caselle blu mostrano dove può camminare. Una camminata costa la sua lunghezza in linea retta.</source>
        <translation>Press one of your wizards to select it: the blue cells show where it can walk. A walk costs its straight-line length.</translation>
    </message>
    <message>
        <source>Ogni mago ha un&apos;azione per turno: scegline una a destra, poi premi il bersaglio sul campo. Premere di nuovo il mago annulla l&apos;azione armata.</source>
        <translation>Each wizard has one action a turn: pick one on the right, then press the target on the board. Pressing the wizard again cancels the armed action.</translation>
    </message>
    <message>
        <source>Le trappole colpiscono chi ci sta sopra e un secondo dopo lo sbalzano via. Un mago a 0 punti vita muore.</source>
        <translation>Traps strike whoever stands on them and throw it off a second later. A wizard at 0 hit points dies.</translation>
    </message>
    <message>
        <source>«Passa turno» ridà a ogni mago l&apos;azione e i passi: è il turno dell&apos;altro giocatore.</source>
        <translation>«End turn» gives every wizard back its action and steps: the other player&apos;s turn begins.</translation>
    </message>
    <message>
        <source>Frecce</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>Spostano il cursore sul campo; il puntatore cambia come sotto il mouse.</source>
        <translation>Move the cursor on the board; the pointer changes as under the mouse.</translation>
    </message>
    <message>
        <source>Invio</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Preme la casella sotto il cursore, come un clic.</source>
        <translation>Presses the cell under the cursor, as a click does.</translation>
    </message>
    <message>
        <source>Sceglie il prossimo tuo mago che può ancora agire.</source>
        <translation>Selects the next of your wizards that can still act.</translation>
    </message>
    <message>
        <source>Annulla l&apos;azione armata, come premere il mago.</source>
        <translation>Cancels the armed action, as pressing the wizard does.</translation>
    </message>
    <message>
        <source>Le tre magie del mago, da sinistra a destra.</source>
        <translation>The wizard&apos;s three spells, left to right.</translation>
    </message>
    <message>
        <source>Passa turno</source>
        <translation>End turn</translation>
    </message>
    <message>
        <source>Annulla l&apos;ultima camminata (regole della partita).</source>
        <translation>Takes back the last walk (match rules).</translation>
    </message>
    <message>
        <source>Apre questo aiuto.</source>
        <translation>Opens this help.</translation>
    </message>
    <message>
        <source>Schermo intero sì o no.</source>
        <translation>Full screen on or off.</translation>
    </message>
    <message>
        <source>Campo di battaglia</source>
        <translation>Battle board</translation>
    </message>
    <message>
        <source>%1, %2, squadra %3, punti vita %4 su %5, mana %6 su %7</source>
        <translation>%1, %2, team %3, hit points %4 of %5, mana %6 of %7</translation>
    </message>
    <message>
        <source>Mago scelto: %1.</source>
        <translation>Selected wizard: %1.</translation>
    </message>
    <message>
        <source>Nessun mago scelto.</source>
        <translation>No wizard selected.</translation>
    </message>
    <message>
        <source>Cursore: colonna %1, riga %2</source>
        <translation>Cursor: column %1, row %2</translation>
    </message>
    <message>
        <source>, casella libera.</source>
        <translation>, empty cell.</translation>
    </message>
    <message>
        <source>Regole in breve</source>
        <translation>The rules in short</translation>
    </message>
    <message>
        <source>Le azioni</source>
        <translation>The actions</translation>
    </message>
    <message>
        <source>Le magie</source>
        <translation>The spells</translation>
    </message>
    <message>
        <source>Si vedono le tre icone della scuola del mago: fuoco, cielo, terra, mare.</source>
        <translation>The three icons of the wizard&apos;s school show: fire, sky, earth, sea.</translation>
    </message>
    <message>
        <source>Il pannello del mago</source>
        <translation>The wizard&apos;s panel</translation>
    </message>
    <message>
        <source>I tasti</source>
        <translation>The keys</translation>
    </message>
    <message>
        <source>Zorvalis - Aiuto</source>
        <translation>Zorvalis - Help</translation>
    </message>
    <message>
        <source>Aiuto</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Apre o chiude la cronaca della battaglia (regole della partita).</source>
        <translation>Opens or closes the battle log (match rules).</translation>
    </message>
</context>
</TS>
