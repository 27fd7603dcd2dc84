import { ImagePlus, Minus, Plus } from 'lucide-react';
import { sheetPapers } from '../../frames/sheetPapers';
import type { PlacementMode } from '../gestures';
import { idPhotoSizes } from '../model/photoSize';
import type { IdentityState } from '../useIdentity';

interface Props {
  identity: IdentityState;
  openPicker: () => void;
}

const placements: [PlacementMode, string][] = [
  ['groupe', 'Déplacer l’ensemble'],
  ['photo', 'Une photo'],
  ['cadrage', 'Recadrer le visage'],
];

const alignments: [string, string][] = [
  ['grille', 'Grille automatique'],
  ['horizontal', 'Une ligne horizontale'],
  ['vertical', 'Une colonne verticale'],
];

function PhotoSection({ identity, openPicker }: Props) {
  const { natural } = identity;
  return (
    <>
      <div className="identity-section-title">1 · VOTRE PHOTO</div>
      <button type="button" className="identity-import" onClick={openPicker}>
        <ImagePlus size={19} /> {natural ? 'Remplacer la photo' : 'Ajouter une photo'}
      </button>
      {natural && (
        <p className="identity-small">
          Image source : {natural.width} × {natural.height} pixels
        </p>
      )}
    </>
  );
}

function SizeSection({ identity }: { identity: IdentityState }) {
  const { sizeLabel, choosePhotoSize, widthText, heightText, typeWidth, typeHeight, leaveWidth, leaveHeight } = identity;
  return (
    <>
      <div className="identity-section-title">2 · TAILLE DES PHOTOS</div>
      <label>
        Dimensions
        <select value={sizeLabel} onChange={(e) => choosePhotoSize(e.target.value)}>
          {idPhotoSizes.map((s) => (
            <option key={s.label} value={s.label}>
              {s.label}
            </option>
          ))}
        </select>
      </label>
      <div className="identity-dimensions">
        <label>
          Largeur (cm)
          <input className="identity-cm" type="text" inputMode="decimal" value={widthText}
            onChange={(e) => typeWidth(e.target.value)} onBlur={leaveWidth} />
        </label>
        <label>
          Hauteur (cm)
          <input className="identity-cm" type="text" inputMode="decimal" value={heightText}
            onChange={(e) => typeHeight(e.target.value)} onBlur={leaveHeight} />
        </label>
      </div>
    </>
  );
}

function PaperSection({ identity }: { identity: IdentityState }) {
  const { paperLabel, setPaperLabel, orientation, setOrientation } = identity;
  return (
    <>
      <div className="identity-section-title">3 · PAPIER</div>
      <label>
        Format de la feuille
        <select value={paperLabel} onChange={(e) => setPaperLabel(e.target.value)}>
          {sheetPapers.map((p) => (
            <option key={p.label} value={p.label}>
              {p.label}
            </option>
          ))}
        </select>
      </label>
      <div className="identity-orientation">
        <button type="button" className={orientation === 'portrait' ? 'active' : undefined} onClick={() => setOrientation('portrait')}>
          ▯ Portrait
        </button>
        <button type="button" className={orientation === 'paysage' ? 'active' : undefined} onClick={() => setOrientation('paysage')}>
          ▭ Paysage
        </button>
      </div>
    </>
  );
}

function PlacementSection({ identity }: { identity: IdentityState }) {
  const { layout, capacityMax, fewer, more, fill, alignment, setAlignment, placementMode, setPlacementMode, recentre } = identity;
  return (
    <>
      <div className="identity-section-title">4 · NOMBRE ET PLACEMENT</div>
      <div className="identity-counter">
        <button type="button" disabled={layout.count <= 1} onClick={fewer}>
          <Minus size={17} />
        </button>
        <span>{layout.count}</span>
        <button type="button" disabled={capacityMax === 0 || layout.count >= capacityMax} onClick={more}>
          <Plus size={17} />
        </button>
      </div>
      <button type="button" className="identity-fill" disabled={capacityMax === 0 || layout.count === capacityMax} onClick={fill}>
        Remplir la feuille ({capacityMax} max.)
      </button>
      <label>
        Alignement
        <select value={alignment} onChange={(e) => setAlignment(e.target.value)}>
          {alignments.map(([value, text]) => (
            <option key={value} value={value}>
              {text}
            </option>
          ))}
        </select>
      </label>
      <div className="identity-placement">
        {placements.map(([mode, text]) => (
          <button key={mode} type="button" className={placementMode === mode ? 'active' : undefined} onClick={() => setPlacementMode(mode)}>
            {text}
          </button>
        ))}
      </div>
      <p className="identity-small">
        Glissez directement sur la feuille. Les photos restent à 1 cm des bords et ne se chevauchent pas.
      </p>
      <button type="button" className="identity-reset" onClick={recentre}>
        Recentrer les photos
      </button>
      <div className="identity-margin">
        <strong>Retrait de sécurité : 1 cm</strong>
        <span>Sur les quatre côtés, jamais occupé par une photo.</span>
      </div>
    </>
  );
}

export default function LeftPanel(props: Props) {
  return (
    <aside className="identity-panel identity-left">
      <PhotoSection {...props} />
      <SizeSection identity={props.identity} />
      <PaperSection identity={props.identity} />
      <PlacementSection identity={props.identity} />
    </aside>
  );
}
