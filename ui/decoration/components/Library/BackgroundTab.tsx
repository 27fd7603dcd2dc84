import { decorationSwatches, illustratedBackground } from '../../commands';

interface Props {
  background: string;
  onColor(color: string): void;
  onIllustrated(): void;
}

export function BackgroundTab({ background, onColor, onIllustrated }: Props) {
  return (
    <>
      <div className="section-heading">Couleur de fond</div>
      <div className="colors">
        {decorationSwatches.map((color) => (
          <button
            key={color}
            type="button"
            title={color}
            aria-label={color}
            className={color === background ? 'selected' : undefined}
            style={{ background: color }}
            onClick={() => onColor(color)}
          />
        ))}
      </div>
      <label className="color-picker">
        Choisir une autre couleur <input type="color" value={background} onChange={(e) => onColor(e.target.value)} />
      </label>
      <div className="section-heading extra">Fond illustré</div>
      <button type="button" className="background-card" onClick={onIllustrated}>
        <img src={illustratedBackground.src} alt={illustratedBackground.alt} decoding="async" />
        {illustratedBackground.title}
      </button>
    </>
  );
}
